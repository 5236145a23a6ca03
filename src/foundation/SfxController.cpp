/*
 * Plays the node's own source at the current sound volume, or hands its clip to AudioManager,
 * which plays it on a separate node. The volume is read when a sound is played or its component
 * shown, so these sources need not be registered.
 */
#include "foundation/SfxController.h"

#include "engine/scene/Fields.h"
#include "foundation/AudioManager.h"

namespace Vellmor::Controllers::UI {

using Core::AudioManager;

void SfxPlayer::Wire(Fields& fields) {
    fields.Action("PlaySound", [this] { Play(); }).Action("PlayFromAudioManager", [this] { PlayFromAudioManager(); });
}

AudioSource& SfxPlayer::Source() const { return GetNode().Need<AudioSource>(); }

void SfxPlayer::Play(float startTime) {
    AudioSource& source = Source();
    source.SetVolume(AudioManager::SoundVolume());
    // A start beyond the clip's end becomes 0: in a 2 s clip, 2.5 begins at 0.
    source.Play(source.clip.Length() < startTime ? 0 : startTime);
}

void SfxPlayer::Play(const Sound& clip) {
    Source().clip = clip;
    Play();
}

void SfxPlayer::PlayFromAudioManager(float startTime) { AudioManager::PlaySfx(Source(), startTime); }

// Already at creation too: the source may be shown, and start, before this component is.
void SfxController::OnCreate() { OnShow(); }

void SfxController::OnShow() { Source().SetVolume(AudioManager::SoundVolume()); }

} // namespace Vellmor::Controllers::UI
