#pragma once

#include "platform/DeviceClock.h"
#include "platform/local/LocalHttpClient.h"

// Stand-ins for the two public time services. They tell the time of the given clock, which must outlive them.
namespace Vellmor {

HttpHandler FirstTimeService(const DeviceClock& clock);
HttpHandler SecondTimeService(const DeviceClock& clock);

} // namespace Vellmor
