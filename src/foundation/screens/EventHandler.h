#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "foundation/AudioManager.h"

namespace Vellmor {

// The click sound of a widget: the clip of the sound source beside it. A widget that cannot be used stays silent.
class EventHandler : public Component, public PointerTarget {
    // Judged at the press, because the click itself may be what disables the widget.
    void OnPointerDown(Vec2) override {
        const Control* control = GetNode().Get<Control>();
        audible = !control || control->IsInteractable();
    }

    void OnClick() override {
        if (audible) Core::AudioManager::PlaySfx(GetNode().Need<AudioSource>().clip, 0);
    }

    bool audible = true;
};

} // namespace Vellmor
