#pragma once

#include <string>
#include <string_view>

#include "platform/Value.h"

namespace Vellmor {

// The names of the outside parties in the settings file.
namespace Party {
inline constexpr std::string_view kFirstTime = "firstTime";
inline constexpr std::string_view kSecondTime = "secondTime";
inline constexpr std::string_view kInstallTracking = "installTracking";
inline constexpr std::string_view kAds = "ads";
inline constexpr std::string_view kPayment = "payment";
inline constexpr std::string_view kWebContent = "webContent";
inline constexpr std::string_view kCloud = "cloud";
} // namespace Party

// The addresses and keys of outside parties: a JSON object from party to an object of texts (docs/services.md).
class ServiceSettings {
public:
    // An empty path gives no settings. Throws std::runtime_error for a file that cannot be used.
    static ServiceSettings Load(const std::string& path);

    std::string Get(std::string_view party, std::string_view name, std::string_view fallback = {}) const;

    // What a request's path is appended to: the party's "url", or the address of its stand-in when it has none.
    std::string Address(std::string_view party) const;

private:
    Value parties;
};

} // namespace Vellmor
