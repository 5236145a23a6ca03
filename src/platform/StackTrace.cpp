/*
 * Records the current call stack through backtrace and shortens each symbol line with Compact,
 * which demangles C++ names. Without execinfo.h the result is empty.
 */
#include "platform/StackTrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define VELLMOR_HAS_BACKTRACE 1
#endif

namespace Vellmor {
namespace {

// "folder/module(mangled+0x1f) [0x...]" as "function+0x1f", or "folder/module(+0x4a2c) [0x...]" as "module+0x4a2c".
std::string Compact(const std::string& line) {
    const size_t open = line.find('('), close = line.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return line;
    const std::string inside = line.substr(open + 1, close - open - 1);
    const size_t plus = inside.rfind('+');
    const std::string offset = plus == std::string::npos ? std::string() : inside.substr(plus);
    // For "bin/game(_Z3foov+0x1f)" the name is "_Z3foov" and the offset "+0x1f", giving
    // "foo()+0x1f". A name that does not demangle, such as main, is kept as it stands.
    const std::string mangled = inside.substr(0, plus);
    if (mangled.empty()) {
        const std::string module = line.substr(0, open);
        return module.substr(module.rfind('/') + 1) + offset;
    }
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                           &std::free);
    return (status == 0 && name ? std::string(name.get()) : mangled) + offset;
}

} // namespace

std::vector<std::string> StackTrace(int skip, int depth) {
    std::vector<std::string> calls;
#ifdef VELLMOR_HAS_BACKTRACE
    if (depth <= 0 || skip < 0) return calls;
    // One frame more than asked, for this function itself: skip 1 and depth 5 capture up to 7
    // frames, of which 2 to 6 are returned.
    std::vector<void*> frames(static_cast<size_t>(skip + depth + 1));
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols allocates the array and its texts as one block, so a single free releases
    // them all.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    if (!lines) return calls;
    for (int i = skip + 1; i < count; ++i) calls.push_back(Compact(lines.get()[i])); // the first is this function
#else
    (void)skip;
    (void)depth;
#endif
    return calls;
}

} // namespace Vellmor
