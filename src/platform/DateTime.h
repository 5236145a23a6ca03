#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace Vellmor {

// A length of time in ticks of 100 ns. It stops at about 14,000 years either way, so sums cannot overflow.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds) { return Of(milliseconds, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
    static TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
    static TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    // "01:02:03"; from a day on "2.01:02:03"; with seven decimals when the seconds are not whole.
    std::string ToString() const;
    // The letters d, h, m and s stand for the parts, without sign; doubling one pads it: "hh:mm:ss".
    std::string ToString(std::string_view pattern) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t kLimit = INT64_MAX / 2;

    constexpr explicit TimeSpan(int64_t count) : ticks(std::clamp(count, -kLimit, kLimit)) {}
    static TimeSpan Of(double count, int64_t unit) { return TimeSpan(Nearest<int64_t>(count * unit)); }

    int64_t ticks = 0;
};

// A date and time of day without a zone, in ticks of 100 ns from 1 January of year 1, which is also the default.
// Arithmetic stops at that day and at the end of year 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime time;
        time.ticks = std::clamp<int64_t>(ticks, 0, 3'652'059 * TimeSpan::kTicksPerDay - 1);
        return time;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(INT64_MAX); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }

    // Reads "2026-01-05", "2026/1/5" or "01/05/2026", then optionally "T" or a blank and "12:00[:00[.25]]".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); } // midnight at the start of the day

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    // Runs of y, M, d, H, m, s and f stand for the parts, padded to the run's length; "yy" is the year's last two
    // digits.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    std::string ToIso() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffff"); }

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

} // namespace Vellmor
