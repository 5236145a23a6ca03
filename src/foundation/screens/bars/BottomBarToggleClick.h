#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vellmor {

// Sits after the toggle on a tab of the bottom bar, and cues the rebirth story when the player returns to the battle.
class BottomBarToggleClick : public Component, public PointerTarget {
public:
    // Raised on every such click; the story pages know whether the story is still due.
    inline static StaticEvent<> OnStoryTutorialReborn;

private:
    void OnClick() override;
};

} // namespace Vellmor
