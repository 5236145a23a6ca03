/*
 * Writes values into text patterns. FormatList finds the placeholders and asks each argument for
 * its text, Writer picks the treatment by the stored type, and NumberText chooses among the number
 * forms. Fixed does the rounding for "F", "N" and pictures alike, so they agree on halves.
 */
#include "platform/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Strings.h"

namespace Vellmor {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Comparing with 0 also catches negative zero, which would print as "-0".
std::string General(double number, int digits) { return fmt::format("{:.{}G}", number == 0 ? 0.0 : number, digits); }

// Rounds the number as it would be printed, so that the float nearest to 2.35 counts as a half.
std::string Fixed(double number, int digits, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double printed = ParseDouble(General(number, digits)).value_or(number);
    // Scaling brings in an error of its own: 1.005 * 100 falls just below 100.5. Passing through
    // 15 digits restores 100.5, which rounds to 101 and gives 1.01.
    const double scaled = ParseDouble(General(printed * scale, kDoubleDigits)).value_or(printed * scale);
    // Adding 0.0 turns a negative zero into a plain one, so -0.04 with one decimal reads "0.0".
    return fmt::format("{:.{}f}", std::round(scaled) / scale + 0.0, decimals);
}

std::string SeparateThousands(std::string text) {
    const size_t first = text.starts_with('-');
    // Works leftwards from the point, or from the end without one. Stopping at first + 3 keeps a
    // comma from landing before the leading digit or right after the minus.
    for (size_t at = std::min(text.find('.'), text.size()); at > first + 3;) text.insert(at -= 3, ",");
    return text;
}

std::string FillPicture(double number, int digits, std::string_view form) {
    const auto sections = Split(form, ';');
    const bool ownSection = number < 0 && sections.size() > 1;
    // The flag serves as the index: 0 for the first picture, 1 for the negative one.
    const std::string& picture = sections[ownSection];
    const size_t first = picture.find_first_of("0#");
    if (first == picture.npos) return picture;
    const size_t end = picture.find_last_of("0#") + 1;

    auto places = Split(picture.substr(first, end - first), '.');
    places.resize(2);
    auto parts = Split(Fixed(std::abs(number), digits, static_cast<int>(places[1].size())), '.');
    parts.resize(2);
    // A negative section brings its own sign, and a number that rounds to nothing but zeros gets
    // none.
    const bool minus = number < 0 && !ownSection && !Trim(parts[0] + parts[1], "0").empty();

    const auto required = [](const std::string& marks) { return static_cast<size_t>(std::ranges::count(marks, '0')); };
    // Lets "#.##" show 0.5 as ".5"; for "0.##" the padding below puts the zero back.
    if (parts[0] == "0") parts[0].clear();
    while (parts[1].size() > required(places[1]) && parts[1].ends_with('0')) parts[1].pop_back();
    return fmt::format("{}{}{:0>{}}{}{}{}", minus ? "-" : "", picture.substr(0, first), parts[0], required(places[0]),
                       parts[1].empty() ? "" : ".", parts[1], picture.substr(end));
}

std::string NumberText(double number, int digits, std::string_view form) {
    if (form.empty() || !std::isfinite(number)) return General(number, digits);
    const int count = std::clamp(ParseInt(form.substr(1)).value_or(2), 0, kDoubleDigits);
    const int64_t whole = Trunc<int64_t>(number);
    switch (form[0]) {
    case 'F': return Fixed(number, digits, count);
    case 'N': return SeparateThousands(Fixed(number, digits, count));
    // The width includes the sign, so one more place is needed: -5 with "D2" is "-05".
    case 'D': return fmt::format("{:0{}}", whole, count + (whole < 0));
    case 'X': return fmt::format("{:0{}X}", whole, count);
    default: return FillPicture(number, digits, form);
    }
}

struct Writer {
    std::string_view form;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(float number) const { return NumberText(number, kFloatDigits, form); }
    std::string operator()(double number) const { return NumberText(number, kDoubleDigits, form); }
    std::string operator()(int64_t number) const {
        return form.empty() ? std::to_string(number) : (*this)(static_cast<double>(number));
    }
    std::string operator()(const auto& time) const { return form.empty() ? time.ToString() : time.ToString(form); }
};

} // namespace

std::string FormatArg::ToText(std::string_view form) const { return std::visit(Writer{form}, value); }

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
        const size_t close = pattern.find('}', open);
        if (close == pattern.npos) break;
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        // The -1 becomes a huge unsigned index and fails the test below, like a number beyond the
        // arguments.
        const size_t index = ParseInt(inside.substr(0, colon)).value_or(-1);
        if (index < args.size()) {
            text += pattern.substr(0, open);
            text += args.begin()[index].ToText(colon == inside.npos ? "" : inside.substr(colon + 1));
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace is passed over, so a placeholder further in is still found: "{x {0}}"
            // with 5 gives "{x 5}".
            text += pattern.substr(0, open + 1);
            pattern.remove_prefix(open + 1);
        }
    }
    text += pattern;
    return text;
}

} // namespace Vellmor
