/*
 * Tracks playback by the real clock and passes it on to an output when one is set. Position and
 * end are computed from the clock alone, so they need no device. The voice number links this
 * source to the output until Stop gives it up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

namespace {
RunStatic<AudioOutput*> output;
}

void AudioSource::SetOutput(AudioOutput* value) { output = value; }

void AudioSource::Wire(Fields& fields) {
    fields("clip", clip)("volume", volume)("mute", mute)("loop", loop)("playOnShow", playOnShow);
    fields.Action("Play", [this] { Play(); });
}

void AudioSource::OnShow() {
    if (playOnShow) Play();
}

void AudioSource::Play(float startTime) {
    Stop();
    if (!clip || !GetNode().IsShownInTree()) return;
    playing = true;
    // Dated back by the start time: starting at 2 when the clock shows 100 gives 98, so at 101 the
    // position is 3.
    beganAt = Time::RealNow() - startTime;
    // A muted sound still plays, at volume 0, so unmuting brings it in midway.
    if (*output) voice = (*output)->Play(clip, startTime, loop, mute ? 0 : volume);
}

void AudioSource::Stop() {
    playing = false;
    if (*output && voice) (*output)->Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const { return playing && (loop || Time::RealNow() - beganAt < clip.Length()); }

float AudioSource::PlayPosition() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Time::RealNow() - beganAt, clip.Length())) : 0;
}

void AudioSource::SetVolume(float value) {
    volume = std::max(0.0f, std::min(1.0f, value));
    if (*output && voice) (*output)->SetVolume(voice, mute ? 0 : volume);
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    SetVolume(volume);
}

void AudioSource::SetLoops(bool value) {
    // Asked before `loop` changes, since the answer depends on it. The output takes looping only
    // in Play, so a playing sound starts over.
    const bool wasPlaying = IsPlaying();
    if (std::exchange(loop, value) != value && wasPlaying) Play();
}

} // namespace Vellmor
