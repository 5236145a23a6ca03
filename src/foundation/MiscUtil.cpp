/*
 * Small text helpers for numerals and resource paths.
 */
#include "foundation/MiscUtil.h"

namespace Vellmor::MiscUtil {

std::string IntToRoman(int num) {
    constexpr struct {
        int value;
        const char* symbols;
    } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                     {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    // Takes the largest value that still fits, with the subtractive pairs in the table: 1994 gives
    // M, CM, XC, IV.
    for (const auto& numeral : kNumerals) {
        for (; num >= numeral.value; num -= numeral.value) text += numeral.symbols;
    }
    return text;
}

std::string GetPathWithoutExtension(std::string_view path) {
    // Stopping at a slash too keeps a dot in a folder name: "a.b/name" comes back whole.
    const size_t last = path.find_last_of("./");
    return std::string(last != path.npos && path[last] == '.' ? path.substr(0, last) : path);
}

} // namespace Vellmor::MiscUtil
