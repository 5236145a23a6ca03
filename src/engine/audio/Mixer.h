#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

struct Mix_Chunk;

namespace Vellmor {

// The machine's sound device.
class Mixer : public AudioOutput {
public:
    // None when the machine has no sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer() override;

    uint64_t Play(const Sound& sound, float startTime, bool loop, float volume) override;
    void SetVolume(uint64_t voice, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(bool paused);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        uint64_t voice = 0;
        Samples whole;
        Samples played; // the stretch of `whole` from the start time on
    };
    Mixer();
    Samples LoadSamples(const Sound& sound);
    int ChannelOf(uint64_t voice) const;

    std::map<std::string, Samples> effects;
    std::vector<Channel> channels;
    uint64_t voices = 0;
};

} // namespace Vellmor
