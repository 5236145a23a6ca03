#pragma once

#include <string>
#include <vector>

#include "app/Game.h"

namespace Vellmor::Check {

// Every fault of the content, one line each, found without a window and without starting the game.
std::vector<std::string> CheckContent(const GameOptions& options);

} // namespace Vellmor::Check
