/*
 * Checks sound sources and the mixer with small WAV files built in memory. Two tests replace the
 * device with Speaker, which just notes the voices and their volumes, or use no device at all; the
 * last plays through the real Mixer and compares the bytes it puts out. Lengths are easy to
 * follow, as 32,000 samples last one second.
 */
#include <thread>

#include "engine/EngineTest.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Resources.h"

namespace Vellmor::Testing {
namespace {

// A 16-bit mono WAV file of 32,000 samples a second.
std::string Wav(const std::vector<int16_t>& samples) {
    // Takes the first four bytes of the number, which are its low ones on a little-endian machine,
    // as WAV wants.
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    // The 36 counts the header bytes after the size field. Two fields share a word in 0x10001
    // (PCM, one channel) and in 0x100002 (2 bytes a sample, 16 bits).
    return "RIFF" + word(data.size() + 36) + "WAVEfmt " + word(16) + word(0x10001) + word(32000) + word(64000) +
           word(0x100002) + "data" + word(data.size()) + data;
}

// Holds an entry for each voice still sounding. Voices are numbered from 1 and never reused, so a
// test can tell a restarted sound from the first one. Setting the volume of a stopped voice
// throws.
struct Speaker : AudioOutput {
    uint64_t Play(const Sound&, float, bool, float volume) override {
        volumes[++voices] = volume;
        return voices;
    }
    void SetVolume(uint64_t voice, float volume) override { volumes.at(voice) = volume; }
    void Stop(uint64_t voice) override { volumes.erase(voice); }

    std::map<uint64_t, float> volumes;
    uint64_t voices = 0;
};

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceKeepsTimeAlikeWithAndWithoutADevice) {
    content.Put("Tone.wav", Wav(std::vector<int16_t>(32000)));
    Speaker speaker;
    for (AudioOutput* output : std::initializer_list<AudioOutput*>{&speaker, nullptr}) {
        Restart(output);
        Load(R"({"name": "A", "AudioSource": {"clip": "Tone", "playOnShow": true}})");
        // Sound does not follow game speed: even at 0, 25 frames of 0.02 seconds move it to 0.5.
        // After 26 more it is past its one second and has ended.
        Time::SetSpeed(0);
        Frames(25);
        EXPECT_NEAR(The<AudioSource>("A").PlayPosition(), 0.5, 0.001);
        Frames(26);
        EXPECT_FALSE(The<AudioSource>("A").IsPlaying());
    }
}

TEST_F(AudioTest, ASourceHasOneVoiceThatEndsWithIt) {
    using testing::Pair;
    content.Put("Tone.wav", Wav(std::vector<int16_t>(32000)));
    Speaker speaker;
    Restart(&speaker);
    Load(R"({"name": "A", "AudioSource": {"clip": "Tone", "loop": true, "volume": 0.5, "playOnShow": true}})");
    The<AudioSource>("A").SetMuted(true);
    The<AudioSource>("A").Play();
    // Voice 1 came from playOnShow. Play stopped it and began voice 2, which starts silent because
    // the source was muted before. Unmuting changes that voice's volume and starts no third.
    EXPECT_THAT(speaker.volumes, ElementsAre(Pair(2, 0)));
    The<AudioSource>("A").SetMuted(false);
    EXPECT_THAT(speaker.volumes, ElementsAre(Pair(2, 0.5f)));
    At("A").DestroyNow();
    EXPECT_THAT(speaker.volumes, IsEmpty());
}

TEST_F(AudioTest, ALoopThatStartsLateStillRepeatsItsBeginning) {
    // Both bytes of each sample are alike, so the output can be compared byte by byte whatever the
    // byte order.
    std::vector<int16_t> samples(640, 0x0101);
    std::fill_n(samples.begin(), 320, 0x0202);
    content.Put("Tune.wav", Wav(samples));
    // SDL's "disk" device writes what would be heard into a file.
    const std::string heard = content.Path() + "/heard.raw";
    // Must be set before Mixer::Open, as SDL picks its device when the audio is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    const auto mixer = Mixer::Open();
    ASSERT_TRUE(mixer);
    mixer->Play(Sound::Load("Tune"), 0.015f, true, 1);

    const auto sounding = [&] {
        const std::string bytes = Resources::Read(heard).value_or("");
        // Skips the silence before the sound. If there are only zeros, find_first_not_of gives
        // npos, and the min turns that into an empty result.
        return bytes.substr(std::min(bytes.find_first_not_of('\0'), bytes.size()));
    };
    // The device writes on its own time, so the test polls, for about 10 seconds at most.
    for (int tries = 0; tries < 1000 && sounding().size() < 1280; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The start at 0.015 seconds is sample 480 of 640. The 160 left are 320 bytes of 1, then the
    // loop brings the 640 bytes of 2 from the beginning, then 1 again.
    EXPECT_EQ(sounding().substr(0, 1280), std::string(320, 1) + std::string(640, 2) + std::string(320, 1));
}

} // namespace
} // namespace Vellmor::Testing
