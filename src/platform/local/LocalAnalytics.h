/*
 * Holds the state behind the journaled analytics and install-tracking calls. Super properties and
 * running timers stay in memory and flow into later tracked events. On a simulated clock the
 * events also collect until TakeEvents hands them over and leaves the list empty. Each class has
 * its own journal, so their notes go to separate files.
 */
#pragma once

#include <vector>

#include "platform/Analytics.h"
#include "platform/local/Journal.h"

namespace Vellmor {

// An event as it was recorded: for a tracked one, `properties` already includes the super
// properties and any "#duration".
struct TrackedEvent {
    std::string name;
    Properties properties;
};

// Notes every analytics call in "Analytics.jsonl".
class LocalAnalytics final : public AnalyticsSdk {
public:
    LocalAnalytics(DataFolder& folder, const DeviceClock& deviceClock);

    void Identify(std::string_view userId) override;
    void Track(std::string_view eventName, const Properties& properties) override;
    void TimeEvent(std::string_view eventName) override;
    void SetSuperProperties(const Properties& properties) override;
    void UserSet(const Properties& properties) override;
    void UserAdd(const Properties& amounts) override;
    void CustomEvent(std::string_view eventName, const Properties& properties) override;

    // The events since the last call, custom ones included. They are kept only on a simulated clock.
    std::vector<TrackedEvent> TakeEvents() { return std::exchange(events, {}); }

private:
    void Record(std::string_view call, std::string_view eventName, Properties properties);

    // Held by reference, so the clock must outlive this object.
    const DeviceClock& clock;
    Journal journal;
    OrderedMap<std::string, Value> superProperties;
    // UTC start times by event name; an entry lasts until its event is tracked.
    OrderedMap<std::string, DateTime> timedSince;
    std::vector<TrackedEvent> events;
};

// Notes every install-tracking call in "InstallTracking.jsonl".
class LocalInstallTracking final : public InstallTrackingSdk {
public:
    LocalInstallTracking(DataFolder& folder, const DeviceClock& clock, std::string id);

    void Initialize(std::string_view appKey, std::string_view channel) override;
    std::string DeviceId() const override { return deviceId; }
    void Register(std::string_view accountId) override;
    void Login(std::string_view accountId) override;
    void OrderPlaced(std::string_view orderId, std::string_view currency, float amount) override;
    void PaymentSucceeded(std::string_view orderId, std::string_view payType, std::string_view currency,
                          float amount) override;

private:
    Journal journal;
    std::string deviceId;
};

} // namespace Vellmor
