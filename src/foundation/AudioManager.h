#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/RunStatic.h"

namespace Vellmor::Core {

// Applies the two saved volumes: to the source that plays the music, to the registered sound effects, and to its own
// source, which plays the interface's sounds.
class AudioManager : public Component {
public:
    static float BgmVolume();
    static void SetBgmVolume(float value);
    // The volume to play a sound at: the saved one, or 0 while everything is muted.
    static float SoundVolume();
    static void SetSoundVolume(float value);

    // Both take over a source that starts by itself. A stage's music fades in.
    static void PlayBgm(AudioSource& stageSource);
    static void PlayTitleBgm();

    // On the interface source, in place of whatever it was playing.
    static void PlaySfx(const Sound& clip, float startTime = 0);
    // On a copy, which plays to its end whatever becomes of the original.
    static void PlaySfx(const AudioSource& audioSource, float startTime = 0);
    // The same for a sound by its resource path. Clicks do not cut it short.
    static void PlaySfx(std::string_view path);

    // A registered source follows the sound volume. None is ignored.
    static void AddSfx(AudioSource* audio);
    static void RemoveSfx(AudioSource* audio);

    // Silence for a video. The saved volumes stay as they are.
    static void Mute(bool value);
    // Silence for the music alone, as during a rebirth. The saved volumes stay as they are.
    static void SilenceMusic(bool value);

private:
    struct State {
        Ref<AudioSource> _bgmAudioSource;
        Ref<AudioSource> _uiAudioSource;
        std::vector<Ref<AudioSource>> SoundAudioSources;
        Task fade;
        bool muted = false;
    };

    void OnCreate() override;
    static void TakeMusic(AudioSource& source);
    static void PlayDetached(const Sound& clip, float startTime);
    static void ApplyToSound(AudioSource* source);
    static void ApplyToSounds();

    static RunStatic<State> state;
};

} // namespace Vellmor::Core
