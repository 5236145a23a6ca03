#pragma once

#include <optional>

#include "platform/DateTime.h"

namespace Vellmor {

// The device's own date, time and zone: the machine's, or a simulated one that moves only when it is told to.
class DeviceClock {
public:
    DeviceClock() = default;
    explicit DeviceClock(DateTime simulatedLocalNow, TimeSpan zoneOffset = {});

    bool IsSimulated() const { return simulatedUtc.has_value(); }
    void Advance(double seconds); // does nothing to the real clock

    DateTime UtcNow() const;
    DateTime Now() const { return ToLocal(UtcNow()); }
    // With the offset that the zone had at that moment.
    DateTime ToLocal(DateTime utc) const;

private:
    std::optional<DateTime> simulatedUtc;
    TimeSpan simulatedOffset;
};

} // namespace Vellmor
