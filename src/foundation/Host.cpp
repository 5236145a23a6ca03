/*
 * Keeps a pointer to the platform without owning it; Get throws std::logic_error until Attach has
 * set it.
 */
#include "foundation/Host.h"

#include "engine/core/Log.h"

namespace Vellmor::Host {
namespace {
RunStatic<Platform*> current;
}

void Attach(Platform& platform) {
    current = &platform;
    platform.SetErrorLog(Log::Error);
}

Platform& Get() {
    if (!*current) throw std::logic_error("The run has no platform");
    return **current;
}

} // namespace Vellmor::Host
