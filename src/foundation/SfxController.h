#pragma once

#include "engine/audio/AudioSource.h"

namespace Vellmor::Controllers::UI {

// Plays the sound source of its own node at the player's sound volume.
class SfxPlayer : public Component {
public:
    void Wire(Fields& fields) override;
    void Play(float startTime = 0);
    void Play(const Sound& clip);
    // For a button that closes its own window: the sound goes on without the node.
    void PlayFromAudioManager(float startTime = 0);

protected:
    AudioSource& Source() const;
};

// For a source that plays when it is shown.
class SfxController : public SfxPlayer {
    void OnCreate() override;
    void OnShow() override;
};

// For a source that plays only when asked.
class UiButtonSfxController : public SfxPlayer {
    void OnCreate() override { Source().playOnShow = false; }
};

} // namespace Vellmor::Controllers::UI
