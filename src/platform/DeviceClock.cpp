/*
 * Keeps a simulated time in UTC and applies its fixed offset only in ToLocal, as with the real
 * clock, where the system's zone rules supply the offset.
 */
#include "platform/DeviceClock.h"

#include <ctime>

namespace Vellmor {

DeviceClock::DeviceClock(DateTime simulatedLocalNow, TimeSpan zoneOffset)
    : simulatedUtc(simulatedLocalNow - zoneOffset), simulatedOffset(zoneOffset) {}

void DeviceClock::Advance(double seconds) {
    if (simulatedUtc) *simulatedUtc += TimeSpan::FromSeconds(seconds);
}

DateTime DeviceClock::UtcNow() const {
    if (simulatedUtc) return *simulatedUtc;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
}

DateTime DeviceClock::ToLocal(DateTime utc) const {
    if (simulatedUtc) return utc + simulatedOffset;
    // The offset is looked up for the moment asked about, so summer time follows that date; if the
    // lookup fails, UTC is returned unchanged.
    const time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    tm local{};
    return localtime_r(&seconds, &local) ? utc.AddSeconds(local.tm_gmtoff) : utc;
}

} // namespace Vellmor
