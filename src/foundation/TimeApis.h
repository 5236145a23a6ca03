#pragma once

#include <optional>
#include <string_view>

#include "platform/DeviceClock.h"

// Read the answers of the two time services as local time; none for an answer without a time in it.
namespace Vellmor {

struct TaoBaoApiModel {
    static std::optional<DateTime> GetDateTime(std::string_view json, const DeviceClock& zone);
};

struct SuNingApiModel {
    static std::optional<DateTime> GetDateTime(std::string_view json, const DeviceClock& zone);
};

} // namespace Vellmor
