/*
 * Turns calendar parts and text into tick counts and back. The constructor and Parse both hand six
 * numbers to Compose, which checks them and counts from the Unix epoch; on a bad date the
 * constructor throws and Parse returns nothing. In the other direction both classes format through
 * FillPattern, passing it a function that maps a pattern letter to a number, and dates take year,
 * month and day from Calendar.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "platform/Strings.h"

namespace Vellmor {
namespace {

namespace chrono = std::chrono;

// Date() comes first because Days() truncates toward zero: noon on 31 December 1969 is half a day
// before the epoch and would otherwise count as day 0, which is 1 January 1970.
chrono::year_month_day Calendar(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Tested before chrono sees the numbers, as its month and day types hold only small unsigned
    // values. This also turns away the -1 that Scanner gives for a missing number.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    const int64_t days = chrono::sys_days(date).time_since_epoch().count();
    const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond);
}

// Copies the pattern, replacing each run of a letter for which `part(letter, length)` has a number.
template <class Part>
std::string FillPattern(std::string_view pattern, Part part) {
    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const std::optional<int64_t> number = part(pattern[0], run);
        // The run's length is a minimum width, so 5 for "mm" gives "05" and 12 for "m" stays "12".
        // Letters without a number, and separators, are copied as they stand.
        text += number ? fmt::format("{:0{}}", *number, run) : std::string(pattern.substr(0, run));
        pattern.remove_prefix(run);
    }
    return text;
}

// Takes numbers and separators off the front of a text.
struct Scanner {
    std::string_view rest;

    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }
    int Number() { return ParseInt(Digits()).value_or(-1); }
    bool Skip(std::string_view oneOf) {
        if (rest.empty() || oneOf.find(rest[0]) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    int NumberAfter(std::string_view oneOf) { return Skip(oneOf) ? Number() : -1; }
};

} // namespace

std::string TimeSpan::ToString() const {
    // The pattern overload drops the sign, so it is written here. Minus 1.5 seconds becomes "-",
    // "00:00:01" and then ".5000000".
    std::string text = (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    if (const int64_t fraction = std::abs(ticks) % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return FillPattern(pattern, [this](char letter, size_t) -> std::optional<int64_t> {
        switch (letter) {
        case 'd': return std::abs(Days());
        case 'h': return std::abs(Hours());
        case 'm': return std::abs(Minutes());
        case 's': return std::abs(Seconds());
        default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto time = Compose(year, month, day, hour, minute, second);
    if (!time) throw std::invalid_argument("No such date or time");
    *this = *time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner in{trimmed};
    // Digits() runs on a copy, so the real scanner still stands at the start.
    const bool yearFirst = Scanner(in).Digits().size() == 4;
    const int first = in.Number();
    const int middle = in.NumberAfter("-/.");
    const int last = in.NumberAfter("-/.");
    // With the year last, a short one such as "01/05/26" is refused rather than put in some
    // century.
    if (!yearFirst && last < 1000) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::string fraction;
    if (in.Skip("T ")) {
        hour = in.Number();
        minute = in.NumberAfter(":");
        if (in.Skip(":")) second = in.Number();
        if (in.Skip(".")) fraction = in.Digits();
    }
    // Anything left over makes the whole text invalid.
    if (!in.rest.empty()) return std::nullopt;

    const auto time = yearFirst ? Compose(first, middle, last, hour, minute, second)
                                : Compose(last, first, middle, hour, minute, second);
    if (!time) return std::nullopt;
    // Pads or cuts the digits to whole ticks: "25" becomes "2500000", a quarter of a second, and
    // an eighth digit is dropped.
    fraction.resize(7, '0');
    return *time + TimeSpan::FromTicks(*ParseInt(fraction));
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(*this).day()); }

std::string DateTime::ToString(std::string_view pattern) const {
    return FillPattern(pattern, [this](char letter, size_t length) -> std::optional<int64_t> {
        switch (letter) {
        case 'y': return length <= 2 ? Year() % 100 : Year();
        case 'M': return Month();
        case 'd': return Day();
        case 'H': return Hour();
        case 'm': return Minute();
        case 's': return Second();
        case 'f': {
            int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
            // Drops the digits that the run has no room for: 250,000 ticks with "fff" become 25,
            // which FillPattern pads to "025".
            for (size_t digits = 7; digits > length; --digits) fraction /= 10;
            return fraction;
        }
        default: return std::nullopt;
        }
    });
}

} // namespace Vellmor
