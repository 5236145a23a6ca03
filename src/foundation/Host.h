#pragma once

#include "engine/core/RunStatic.h"
#include "platform/Platform.h"

// How the game reaches the platform that its run was given.
namespace Vellmor::Host {

// Called once, right after the run has begun. The platform must outlive the run.
void Attach(Platform& platform);

Platform& Get();

// The game was started with --dev.
inline RunStatic<bool> DeveloperMode;

} // namespace Vellmor::Host
