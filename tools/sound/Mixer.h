#pragma once

#include "sound/Recipe.h"
#include "sound/Samples.h"

namespace Vellmor::Sound {

// Plays every track, adds the effects and brings the whole to the recipe's loudness.
// Throws std::range_error if the result is silent or would clip.
Samples Render(const Recipe& recipe);

} // namespace Vellmor::Sound
