#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/CloudStore.h"
#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalHttpClient.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalPermissions.h"
#include "platform/local/LocalRewardedVideo.h"

namespace Vellmor {

struct PlatformOptions {
    std::string dataFolder; // empty: the user's own
    std::string contentFolder;
    std::string servicesFile;             // empty: every party is a stand-in
    std::optional<DateTime> simulatedNow; // local time; none: the machine's clock
    TimeSpan simulatedZone;               // the simulated clock's offset from UTC
    uint64_t seed = 0;                    // on a simulated clock, decides whatever would be random
};

// The id of this device on a real machine: 32 hex digits made from the system's id of the machine and the data
// folder's place, the same at every start.
std::string DeviceIdOf(std::string_view machineId, std::string_view folder);

// Everything outside the game that one run uses: its folders, the device and the outside parties.
// On a simulated clock the same options give the same answers every time.
class Platform {
public:
    // Throws DataFolderInUse when another game has the folder, and std::runtime_error for unusable settings.
    explicit Platform(const PlatformOptions& options);

    // Faults met before there was a log are reported as soon as it is set.
    void SetErrorLog(ErrorLog errorLog);

    // Once a frame: this is where outside parties answer.
    void Poll();
    void AdvanceSimulatedClock(double seconds) { clock.Advance(seconds); }

    static std::string AppVersion();
    static std::string PackageId() { return "com.plumwit.orvale"; }

    const std::string& ContentFolder() const { return contentFolder; }
    DataFolder& Data() { return data; }
    Preferences& PlayerPreferences() { return preferences; }
    const DeviceClock& Clock() const { return clock; }
    const std::string& DeviceId() const { return deviceId; } // 32 hexadecimal digits, kept apart from the save
    const ServiceSettings& Settings() const { return settings; }

    // The outside parties. A new one gets its interface here, its stand-in below, and a line in the constructor or
    // Poll.
    HttpClient& Http() { return http; }
    Permissions& PermissionRequests() { return permissions; }
    AnalyticsSdk& Analytics() { return analytics; }
    InstallTrackingSdk& InstallTracking() { return installTracking; }
    RewardedVideoSdk& Ads() { return ads; }
    AndroidBridge& Android() { return android; }
    NotificationCenter& Notifications() { return notifications; }
    CloudStore& Cloud() { return cloud; }

    // For the screens of the two stand-ins that the player sees.
    LocalRewardedVideo& StandInAds() { return ads; }
    LocalAndroidBridge& StandInAndroid() { return android; }

    // For the driver and for tests.
    void MountStandIn(std::string_view party, HttpHandler handler) { http.Mount(party, std::move(handler)); }
    std::vector<TrackedEvent> TakeAnalyticsEvents() { return analytics.TakeEvents(); }

private:
    void LogError(const std::string& message);

    ErrorLog log;
    std::vector<std::string> unloggedErrors;
    std::string contentFolder;
    ServiceSettings settings;
    DeviceClock clock;
    DataFolder data;
    Preferences preferences;
    std::string deviceId;

    LocalHttpClient http;
    LocalPermissions permissions;
    LocalAnalytics analytics;
    LocalInstallTracking installTracking;
    LocalRewardedVideo ads;
    LocalPaymentServer paymentServer;
    LocalAndroidBridge android{paymentServer};
    LocalNotifications notifications{data, clock};
    HttpCloudStore cloud{http};
};

} // namespace Vellmor
