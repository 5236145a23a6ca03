#pragma once

#include <string>
#include <vector>

namespace Vellmor {

// The calls that led here, innermost first: at most `depth` of them after the `skip` innermost. Each is a function and
// the offset in it, or, for a function that the program does not export, its module and the offset there (which
// addr2line turns into a place in the source). Empty where the system keeps no such record.
std::vector<std::string> StackTrace(int skip, int depth);

} // namespace Vellmor
