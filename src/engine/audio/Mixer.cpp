/*
 * Plays sounds on SDL_mixer channels and names each playback by a rising voice number. Play loads
 * or reuses the samples, cuts or rotates them to the start time and puts them on a free channel.
 * The entry at the same index in `channels` keeps those samples alive, and ChannelOf leads from a
 * voice back to its channel.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Resources.h"

namespace Vellmor {

namespace {
constexpr int kRate = 32000;
constexpr int kBytesPerSample = 2;
constexpr int kChannels = 16;
constexpr float kLongestEffect = 5; // seconds; anything longer is music, and is not kept once it has stopped

// Without a sound card ALSA prints a page of complaints, which would bury any message of the game's own.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real stream before that is
    // replaced.
    int original = dup(STDERR_FILENO);
};

// A channel loops only what it was given, so the skipped beginning goes behind the end.
std::shared_ptr<Mix_Chunk> Rotated(const Mix_Chunk& chunk, Uint32 skipped) {
    // With samples ABCD and A skipped, the loop plays BCDA. The chunk only points at these bytes,
    // so its deleter holds them until the chunk is freed.
    const auto bytes = std::make_shared<std::vector<Uint8>>(chunk.alen);
    std::rotate_copy(chunk.abuf, chunk.abuf + skipped, chunk.abuf + chunk.alen, bytes->begin());
    return {Mix_QuickLoad_RAW(bytes->data(), chunk.alen), [bytes](Mix_Chunk* own) { Mix_FreeChunk(own); }};
}
} // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Mono with 16-bit samples, and the final 0 forbids a different format; Play's byte arithmetic
    // relies on that.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) return std::unique_ptr<Mixer>(new Mixer);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() : channels(Mix_AllocateChannels(kChannels)) {}

Mixer::~Mixer() {
    // Playback stops first because the channels read from the chunks, which are then freed before
    // the device closes.
    Mix_HaltChannel(-1);
    channels.clear();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::LoadSamples(const Sound& sound) {
    if (const auto found = effects.find(sound.Path()); found != effects.end()) return found->second;
    Samples samples(Mix_LoadWAV(Resources::SoundFile(sound.Path()).c_str()), Mix_FreeChunk);
    // A longer sound lives only as long as a channel entry holds it.
    if (sound.Length() <= kLongestEffect) effects[sound.Path()] = samples;
    return samples;
}

uint64_t Mixer::Play(const Sound& sound, float startTime, bool loop, float volume) {
    Samples whole = LoadSamples(sound);
    const int free = Mix_GroupAvailable(-1);
    // Rounded to whole samples before the multiplication, so the offset never splits one: 0.5
    // seconds is 16000 samples, or 32000 bytes.
    Uint32 skipped = static_cast<Uint32>(std::clamp(startTime, 0.0f, sound.Length()) * kRate) * kBytesPerSample;
    // No voice when loading failed, no channel is free or the start lies at the end.
    if (!whole || free < 0 || skipped >= whole->alen) return 0;
    if (loop && skipped > 0) whole = Rotated(*whole, std::exchange(skipped, 0));
    Channel& channel = channels[free];
    // `played` points into the memory of `whole`, so the entry holds both. The channel is free, so
    // its former samples can go.
    channel = {++voices, whole, {Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped), Mix_FreeChunk}};
    // Set before playback, so the sound does not begin at the channel's previous volume.
    SetVolume(channel.voice, volume);
    Mix_PlayChannel(free, channel.played.get(), loop ? -1 : 0);
    return channel.voice;
}

// A voice whose channel has been stopped or reused is not found, and calls about it do nothing.
int Mixer::ChannelOf(uint64_t voice) const {
    const auto found = std::find_if(channels.begin(), channels.end(), [&](auto& own) { return own.voice == voice; });
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

void Mixer::SetVolume(uint64_t voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void Mixer::Stop(uint64_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels[channel] = {};
}

void Mixer::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

} // namespace Vellmor
