/*
 * Answers a click on a tab if the battle's toggle is on by then: the battle's own tab hides the
 * background, and a hero of level 15 or more cues the rebirth story.
 */
#include "foundation/screens/bars/BottomBarToggleClick.h"

#include "combat/creatures/Hero.h"
#include "foundation/screens/UiManager.h"

namespace Vellmor {
namespace {
constexpr int kRebirthStoryLevel = 15;
}

void BottomBarToggleClick::OnClick() {
    if (!UiManager::ToggleOf(UiManager::Panel::Battle).IsOn()) return;
    if (Name() == "Battle") UiManager::Background().Hide();
    const auto hero = Core::Creatures::Hero::Instance();
    if (hero && hero->Level >= kRebirthStoryLevel) OnStoryTutorialReborn();
}

} // namespace Vellmor
