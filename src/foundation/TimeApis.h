#pragma once

#include <optional>
#include <string_view>

#include "platform/DeviceClock.h"

// Read the answers of the two time services as local time; none for an answer without a time in it.
namespace Vellmor {

// `ReadUtc` gives the moment itself, which is what two sources are compared by: the two services turn it into local
// time with different offsets of the zone.
struct TaoBaoApiModel {
    static std::optional<DateTime> ReadUtc(std::string_view json);
    static std::optional<DateTime> GetDateTime(std::string_view json, const DeviceClock& zone);
};

struct SuNingApiModel {
    static std::optional<DateTime> ReadUtc(std::string_view json);
    static std::optional<DateTime> GetDateTime(std::string_view json, const DeviceClock& zone);
};

} // namespace Vellmor
