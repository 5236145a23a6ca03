#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Vellmor {

// Where sound goes. A voice is one playing sound; 0 is none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual uint64_t Play(const Sound& sound, float startTime, bool loop, float volume) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
};

// Plays one sound at a time, and falls silent when it is hidden. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    void Wire(Fields& fields) override;

    void Play(float startTime = 0);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float PlayPosition() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value);
    bool Loops() const { return loop; }
    void SetLoops(bool value);

    Sound clip;
    bool playOnShow = false;

private:
    friend class Run;
    static void SetOutput(AudioOutput* output);

    void OnShow() override;
    void OnHide() override { Stop(); }

    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playing = false;
    double beganAt = 0; // real seconds at which the clip's start was, or would have been
    uint64_t voice = 0;
};

} // namespace Vellmor
