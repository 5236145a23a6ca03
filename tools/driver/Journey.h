#pragma once

#include "driver/Driver.h"

// Steps that the tools and the tests all need.
namespace Vellmor::Journey {

// From the title page to the battle: Continue when there is a save, else New Game. Throws when the title page says
// that the save cannot be continued.
void EnterGame(Driver& driver);
// The same, but false where the title page says why the save cannot be continued, and stays.
bool TryEnterGame(Driver& driver);
// After New Game or Continue. Throws when the game does not come up.
void WaitForGame(Driver& driver);
// Taps through the story pages that are up.
void ReadStory(Driver& driver);

// Skips a share of the game, from 0 to 1: that share of the stages, of every talent and of the skill nodes, the level
// to match, and a full purse.
void SkipAhead(Driver& driver, float share);

} // namespace Vellmor::Journey
