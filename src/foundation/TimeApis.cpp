#include "foundation/TimeApis.h"

#include "platform/Records.h"

namespace Vellmor {
namespace {

struct TaoBaoApi {
    struct Data {
        std::string t; // Unix time in milliseconds
        void Fields(auto& v) { v("t", t); }
    } data;
    void Fields(auto& v) { v("data", data); }
};

struct SuNingApi {
    DateTime sysTime2; // China Standard Time
    void Fields(auto& v) { v("sysTime2", sysTime2); }
};

// A zero, an overflow or a date before this game existed is a service's way of having no time; stored in a save, it
// would spoil every timer and a new game's registration.
constexpr int kEarliestYear = 2020;

bool IsPlausible(DateTime utc) { return utc.Year() >= kEarliestYear && utc.Year() < DateTime::MaxValue().Year(); }

} // namespace

std::optional<DateTime> TaoBaoApiModel::ReadUtc(std::string_view json) {
    const auto answer = FromJson<TaoBaoApi>(json).value_or(TaoBaoApi{});
    const int64_t milliseconds =
        std::clamp<int64_t>(ParseLong(answer.data.t).value_or(0), 0, INT64_MAX / TimeSpan::kTicksPerMillisecond);
    const DateTime utc = DateTime::UnixEpoch() + TimeSpan::FromTicks(milliseconds * TimeSpan::kTicksPerMillisecond);
    if (!IsPlausible(utc)) return std::nullopt;
    return utc;
}

std::optional<DateTime> TaoBaoApiModel::GetDateTime(std::string_view json, const DeviceClock& zone) {
    const auto utc = ReadUtc(json);
    if (!utc) return std::nullopt;
    // The zone's offset is that of the epoch, so summer time never moves this clock.
    return zone.ToLocal(DateTime::UnixEpoch()) + (*utc - DateTime::UnixEpoch());
}

std::optional<DateTime> SuNingApiModel::ReadUtc(std::string_view json) {
    const DateTime utc = FromJson<SuNingApi>(json).value_or(SuNingApi{}).sysTime2.AddHours(-8);
    if (!IsPlausible(utc)) return std::nullopt;
    return utc;
}

std::optional<DateTime> SuNingApiModel::GetDateTime(std::string_view json, const DeviceClock& zone) {
    const auto utc = ReadUtc(json);
    if (!utc) return std::nullopt;
    return zone.ToLocal(*utc);
}

} // namespace Vellmor
