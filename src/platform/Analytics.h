#pragma once

#include <string>
#include <string_view>

#include "platform/Value.h"

namespace Vellmor {

// Named values in a fixed order: {{"gold_left", gold}, {"is_push", false}}.
using Properties = Value::Object;

// What the game needs of an event-analytics service. Every call returns at once.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Identify(std::string_view userId) = 0;
    virtual void Track(std::string_view eventName, const Properties& properties) = 0;
    // The next event of that name carries the seconds since this call.
    virtual void TimeEvent(std::string_view eventName) = 0;
    // Every later event carries these.
    virtual void SetSuperProperties(const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;
    virtual void UserAdd(const Properties& amounts) = 0;

    // An event for the application's own health statistics, which know no user and no super properties.
    virtual void CustomEvent(std::string_view eventName, const Properties& properties) = 0;
};

// What the game needs of an install-attribution service.
class InstallTrackingSdk {
public:
    virtual ~InstallTrackingSdk() = default;

    virtual void Initialize(std::string_view appKey, std::string_view channel) = 0;
    virtual std::string DeviceId() const = 0;
    virtual void Register(std::string_view accountId) = 0;
    virtual void Login(std::string_view accountId) = 0;
    virtual void OrderPlaced(std::string_view orderId, std::string_view currency, float amount) = 0;
    virtual void PaymentSucceeded(std::string_view orderId, std::string_view payType, std::string_view currency,
                                  float amount) = 0;
};

} // namespace Vellmor
