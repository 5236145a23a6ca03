#pragma once

#include "engine/core/Routine.h"

namespace Vellmor::SceneChange {

// Loads the scene "Home", waits for the first stage, and opens each heavy page once so that its lists are built before
// the player can act. Ends on the battle page.
Routine PrepareGame(bool isNewGame);

} // namespace Vellmor::SceneChange
