#pragma once

#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/local/LocalHttpClient.h"

namespace Vellmor {

// Stands in for the cloud object store, with its objects in "CloudStore.json". The folder and the clock must outlive
// it.
HttpHandler LocalCloudServer(DataFolder& folder, const DeviceClock& clock, std::string appId, std::string appKey);

} // namespace Vellmor
