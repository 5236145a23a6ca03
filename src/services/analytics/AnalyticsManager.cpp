/*
 * Forwards the game's reports to two services, which are fetched from the host on each call, so
 * the static methods need no instance. The component itself serves only the first frame, where
 * both services are set up. Purchases, registration and logins go to install tracking; events and
 * user properties go to analytics.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/scene/Node.h"
#include "foundation/Host.h"
#include "foundation/TimeSync.h"

namespace Vellmor::Managers {
namespace {

constexpr const char* kPlatformType = "Android";
constexpr const char* kChannel = "_default_";

AnalyticsSdk& Events() { return Host::Get().Analytics(); }
InstallTrackingSdk& Installs() { return Host::Get().InstallTracking(); }
std::string ReyunAppKey() { return Host::Get().Settings().Get(Party::kInstallTracking, "appKey"); }

} // namespace

void AnalyticsManager::OnFirstFrame() {
    // Comes first because the install-tracking device id is read from this service a few lines
    // below.
    Installs().Initialize(ReyunAppKey(), kChannel);
    // Identifies the device before any user property is sent, so that the properties are filed
    // under this id.
    Events().Identify(Host::Get().DeviceId());
    SetUserData({{UserProperty::PlatformType, kPlatformType}});
    SetUserData({{UserProperty::ReyunId, Installs().DeviceId()}});
    SetSuperProperties();
    GetNode().KeepAcrossScenes();
}

void AnalyticsManager::Track(std::string_view eventName, const Properties& properties) {
    Events().Track(eventName, properties);
}

void AnalyticsManager::SetUserData(const Properties& userData) { Events().UserSet(userData); }

// Adds to the stored numbers instead of replacing them: sending 1 for the ad total raises it by
// one.
void AnalyticsManager::SetUserDataAdd(const Properties& userData) { Events().UserAdd(userData); }

void AnalyticsManager::TimeEvent(std::string_view eventName) { Events().TimeEvent(eventName); }

void AnalyticsManager::SetSuperProperties() {
    Events().SetSuperProperties({{UserProperty::PlatformType, kPlatformType}});
}

void AnalyticsManager::CustomEvent(std::string_view eventName, const Properties& properties) {
    Events().CustomEvent(eventName, properties);
}

// Sends the register time as a UTC date without the time of day.
void AnalyticsManager::FirstUserSet() {
    SetUserData({{UserProperty::AnonymousId, Host::Get().DeviceId()},
                 {UserProperty::PackageName, Platform::PackageId()},
                 {UserProperty::RegisterTime, TimeSync::UtcNow().Date()}});
    // Registers under the tracking service's own device id, not the host's id sent above as the
    // anonymous id. `UserLogin` must use the same one.
    Installs().Register(Installs().DeviceId());
}

void AnalyticsManager::UserLogin() { Installs().Login(Installs().DeviceId()); }

void AnalyticsManager::AddOrder(std::string_view orderId, std::string_view hbType, float hbAmount) {
    Installs().OrderPlaced(orderId, hbType, hbAmount);
}

void AnalyticsManager::PaySucceed(std::string_view orderId, std::string_view payType, std::string_view hbType,
                                  float hbAmount) {
    Installs().PaymentSucceeded(orderId, payType, hbType, hbAmount);
}

} // namespace Vellmor::Managers
