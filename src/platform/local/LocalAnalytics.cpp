/*
 * Turns analytics and install-tracking calls into journal notes. An event passes through Track or
 * CustomEvent to Record, which notes it and, on a simulated clock, also keeps it for TakeEvents.
 * Track alone adds what SetSuperProperties and TimeEvent have left behind; a custom event carries
 * just what its caller passed. Install tracking writes to a journal of its own.
 */
#include "platform/local/LocalAnalytics.h"

namespace Vellmor {

LocalAnalytics::LocalAnalytics(DataFolder& folder, const DeviceClock& deviceClock)
    : clock(deviceClock), journal(folder, deviceClock, "Analytics.jsonl") {}

void LocalAnalytics::Identify(std::string_view userId) { journal.Note("identify", {{"user", userId}}); }

void LocalAnalytics::Track(std::string_view eventName, const Properties& properties) {
    Properties all = properties;
    // Appended, not merged: a super property that shares its name with one of the event's own
    // becomes a second entry after it.
    all.insert(all.end(), superProperties.begin(), superProperties.end());
    if (const DateTime* since = timedSince.Find(eventName)) {
        all.emplace_back("#duration", (clock.UtcNow() - *since).TotalSeconds());
        // One TimeEvent serves one Track: the next Track of that name has no duration unless
        // TimeEvent is called again. The removal comes last because `since` points into the map.
        timedSince.Remove(eventName);
    }
    Record("track", eventName, std::move(all));
}

// A second call before the event is tracked restarts its timing.
void LocalAnalytics::TimeEvent(std::string_view eventName) { timedSince.Set(eventName, clock.UtcNow()); }

void LocalAnalytics::SetSuperProperties(const Properties& properties) {
    // Names that are not passed keep their earlier values, so successive calls add up.
    for (const auto& [name, value] : properties) superProperties.Set(name, value);
}

void LocalAnalytics::UserSet(const Properties& properties) { journal.Note("userSet", {{"properties", properties}}); }

void LocalAnalytics::UserAdd(const Properties& amounts) { journal.Note("userAdd", {{"properties", amounts}}); }

void LocalAnalytics::CustomEvent(std::string_view eventName, const Properties& properties) {
    Record("custom", eventName, properties);
}

void LocalAnalytics::Record(std::string_view call, std::string_view eventName, Properties properties) {
    // Noted before the event is kept, because the next line moves `properties` away.
    journal.Note(call, {{"name", eventName}, {"properties", properties}});
    if (clock.IsSimulated()) events.push_back({std::string(eventName), std::move(properties)});
}

LocalInstallTracking::LocalInstallTracking(DataFolder& folder, const DeviceClock& clock, std::string id)
    : journal(folder, clock, "InstallTracking.jsonl"), deviceId(std::move(id)) {}

// The key is a secret, so only its presence is noted.
void LocalInstallTracking::Initialize(std::string_view appKey, std::string_view channel) {
    journal.Note("initialize", {{"hasKey", !appKey.empty()}, {"channel", channel}});
}

void LocalInstallTracking::Register(std::string_view accountId) { journal.Note("register", {{"account", accountId}}); }

void LocalInstallTracking::Login(std::string_view accountId) { journal.Note("login", {{"account", accountId}}); }

void LocalInstallTracking::OrderPlaced(std::string_view orderId, std::string_view currency, float amount) {
    journal.Note("order", {{"order", orderId}, {"currency", currency}, {"amount", amount}});
}

void LocalInstallTracking::PaymentSucceeded(std::string_view orderId, std::string_view payType,
                                            std::string_view currency, float amount) {
    journal.Note("payment", {{"order", orderId}, {"payType", payType}, {"currency", currency}, {"amount", amount}});
}

} // namespace Vellmor
