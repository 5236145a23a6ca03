#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DateTime.h"

namespace Vellmor {

// One value to be written into a text.
class FormatArg {
public:
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(DateTime time) : value(time) {}
    FormatArg(TimeSpan span) : value(span) {}

    std::string ToText(std::string_view form) const;

private:
    std::variant<std::string_view, int64_t, float, double, DateTime, TimeSpan> value;
};

// The text of a value. Without a form, a float has at most 7 significant digits and no trailing zeros, a double 15.
// Forms for numbers, which round halves away from zero:
//   "F1"  one decimal      "D2"  at least two digits      "X2"  hexadecimal      "N0"  thousands separated
//   "0.0", "0.##", "00"    0 is a digit that always shows, # one that shows when needed
//   "+0;-#"                one picture for zero and above, one for below
// Dates and time spans take the patterns of their ToString.
inline std::string ToText(FormatArg value, std::string_view form = {}) { return value.ToText(form); }

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills the placeholders {0}, {1:F1}... of a pattern. Any other text in braces stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

} // namespace Vellmor
