/*
 * Routes music and sound effects through one shared state, so that the saved volumes and the mute
 * reach whatever is playing. Music passes through TakeMusic, which makes a source the current one
 * before PlayBgm fades it in. Sounds play either on the interface source or on a detached copy
 * that is registered like any other source, and ApplyToSounds brings all of these up to date after
 * a change.
 */
#include "foundation/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/screens/title/TitlePageUiController.h"
#include "stages/BaseStage.h"

namespace Vellmor::Core {
namespace {

constexpr float kFadeInSeconds = 2;

// A start at or past the clip's end falls back to 0: in a 3 s clip, 2.5 stays and 3 begins at 0.
void PlayFrom(AudioSource& source, float startTime) { source.Play(startTime < source.clip.Length() ? startTime : 0); }

} // namespace

RunStatic<AudioManager::State> AudioManager::state;

void AudioManager::OnCreate() {
    using Modules::Map::BaseStage;
    state->_uiAudioSource = GetNode().Need<AudioSource>();
    BaseStage::OnStageLoaded.Add(this, [] { PlayBgm(BaseStage::Current()->GetNode().Need<AudioSource>()); });
}

float AudioManager::BgmVolume() { return SystemUserData::BgmVolume(); }

void AudioManager::SetBgmVolume(float value) {
    // Without a current source, the slider takes the stage's own source, or the title's when there
    // is no stage. That one may be empty too, hence the second check below.
    if (!state->_bgmAudioSource) {
        if (const auto stage = Modules::Map::BaseStage::Current()) {
            state->_bgmAudioSource = stage->GetNode().Need<AudioSource>();
        } else {
            state->_bgmAudioSource = *TitlePageUiController::TitleBgm;
        }
    }
    if (state->_bgmAudioSource) state->_bgmAudioSource->SetVolume(value);
    SystemUserData::SetBgmVolume(value);
}

// Gives 0 while muted because callers such as SfxPlayer set only the volume, not the source's
// mute.
float AudioManager::SoundVolume() { return state->muted ? 0 : SystemUserData::SfxVolume(); }

void AudioManager::SetSoundVolume(float value) {
    // Saved first, since ApplyToSounds reads the saved value back.
    SystemUserData::SetSfxVolume(value);
    ApplyToSounds();
}

void AudioManager::TakeMusic(AudioSource& source) {
    // A fade still running would go on setting the volume of the source it was started for.
    state->fade.Stop();
    state->_bgmAudioSource = source;
    source.SetLoops(true);
    source.SetMuted(state->muted);
    source.SetVolume(BgmVolume());
}

void AudioManager::PlayBgm(AudioSource& stageSource) {
    TakeMusic(stageSource);
    // TakeMusic has just set the full saved volume, and the fade has to rise from silence.
    stageSource.SetVolume(0);
    // In real time, or a story page that pauses the game on entering a stage would be silent. The volume is read at
    // every step, so that a change made during the fade holds.
    const auto apply = [&stageSource](float share) { stageSource.SetVolume(share * BgmVolume()); };
    state->fade = stageSource.Tween(kFadeInSeconds, Ease::In, apply, Clock::Real);
}

// The title's source must be set before this call, as it is dereferenced unchecked.
void AudioManager::PlayTitleBgm() { TakeMusic(**TitlePageUiController::TitleBgm); }

void AudioManager::PlaySfx(const Sound& clip, float startTime) {
    AudioSource* source = state->_uiAudioSource;
    if (!source) return;
    source->clip = clip;
    ApplyToSound(source);
    PlayFrom(*source, startTime);
}

void AudioManager::PlaySfx(const AudioSource& audioSource, float startTime) {
    PlayDetached(audioSource.clip, startTime);
}

void AudioManager::PlaySfx(std::string_view path) {
    const Sound clip = Sound::Load(path);
    if (!clip) return Log::Error("There is no sound " + std::string(path));
    PlayDetached(clip, 0);
}

void AudioManager::PlayDetached(const Sound& clip, float startTime) {
    auto& copy = Node::Create("Sound").Add<AudioSource>();
    copy.clip = clip;
    // Registered before it plays, so that it starts at the right volume and follows later changes
    // and mutes.
    AddSfx(&copy);
    PlayFrom(copy, startTime);
    copy.After(
        clip.Length(), [&copy] { copy.GetNode().Destroy(); }, Clock::Real);
}

void AudioManager::AddSfx(AudioSource* audio) {
    if (!audio) return;
    // Keeps a source that is added twice in the list once; RemoveSfx also drops the entries whose
    // source is gone, such as finished copies.
    RemoveSfx(audio);
    state->SoundAudioSources.emplace_back(audio);
    ApplyToSound(audio);
}

void AudioManager::RemoveSfx(AudioSource* audio) {
    std::erase_if(state->SoundAudioSources, [audio](const AudioSource* source) { return !source || source == audio; });
}

void AudioManager::Mute(bool value) {
    state->muted = value;
    if (state->_bgmAudioSource) state->_bgmAudioSource->SetMuted(value);
    ApplyToSounds();
}

void AudioManager::SilenceMusic(bool value) {
    // Nothing remembers this silence: the next Mute or TakeMusic sets the source from `muted`
    // alone.
    if (state->_bgmAudioSource) state->_bgmAudioSource->SetMuted(value || state->muted);
}

void AudioManager::ApplyToSound(AudioSource* source) {
    if (!source) return;
    source->SetMuted(state->muted);
    source->SetVolume(SoundVolume());
}

void AudioManager::ApplyToSounds() {
    ApplyToSound(state->_uiAudioSource);
    for (AudioSource* source : state->SoundAudioSources) ApplyToSound(source);
}

} // namespace Vellmor::Core
