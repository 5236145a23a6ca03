#pragma once

#include <string>
#include <string_view>

namespace Vellmor::MiscUtil {

// Empty for 0 and below.
std::string IntToRoman(int num);

// "a/b/name.ext" gives "a/b/name".
std::string GetPathWithoutExtension(std::string_view path);

} // namespace Vellmor::MiscUtil
