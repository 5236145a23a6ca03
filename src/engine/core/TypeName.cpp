/*
 * Demangles a type's name and cuts off its scope, or uses the raw name when demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Vellmor {

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    std::free(readable);
    // Searching back from the first '<' leaves template arguments whole:
    // "Vellmor::Ref<Vellmor::Node>" gives "Ref<Vellmor::Node>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Vellmor
