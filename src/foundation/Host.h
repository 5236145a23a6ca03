#pragma once

#include "platform/Platform.h"

// How the game reaches the platform that its run was given.
namespace Vellmor::Host {

// Called once, right after the run has begun. The platform must outlive the run.
void Attach(Platform& platform);

Platform& Get();

} // namespace Vellmor::Host
