/*
 * Renders short text recipes to samples and judges the sound by measuring it, not by comparing it
 * with stored recordings. Parse turns a string into a Recipe, Render turns that into Samples, and
 * StrengthAt and Kink measure pitch and clicks in them. One test walks the recipe files under
 * VELLMOR_RESOURCES instead, so editing those files can fail it too. Others cover what is refused
 * and the bytes EncodeWav returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "sound/Mixer.h"
#include "sound/Wav.h"

namespace Vellmor::Sound {
namespace {

Recipe Parse(const std::string& text) {
    std::istringstream stream(text);
    return Recipe::Read(stream, "test.sound");
}

// Multiplies each sample by a unit arrow turning at the given rate, so a tone of that frequency
// adds up while others mostly cancel. The sum is not divided by the sample count, so compare only
// strengths taken from the same samples.
double StrengthAt(const Samples& samples, double hertz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i)
        sum += double(samples[i]) * std::polar(1.0, hertz * kRadiansPerHertz * i);
    return std::abs(sum);
}

// How sharply the wave turns at a sample, going round the ends. A click is a sharp turn.
float Kink(const Samples& loop, size_t at) {
    const size_t size = loop.size();
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero: in a
    // loop of 10, position 0 reads samples 9, 0 and 1.
    return std::abs(loop[(at + size - 1) % size] - 2 * loop[at % size] + loop[(at + 1) % size]);
}

TEST(Sound, NotesAreInTune) {
    const std::pair<std::string, double> notes[] = {{"A4", 440}, {"C4", 261.63}, {"F#5", 739.99}, {"Bb3", 233.08}};
    for (const std::string kind : {"pluck", "flute", "bell", "marimba", "pad", "bass"}) {
        for (const auto& [note, hertz] : notes) {
            const Samples samples = Render(Parse("instrument i " + kind + " vibrato=0\nplay i " + note));
            // An octave off either way, and 1 percent off, which is about a sixth of a semitone.
            for (const double wrong : {0.5, 0.99, 1.01, 2.0}) {
                EXPECT_GT(StrengthAt(samples, hertz), StrengthAt(samples, hertz * wrong)) << kind << ' ' << note;
            }
        }
    }
}

TEST(Sound, OvertonesTooHighForTheSampleRateDoNotFoldBack) {
    // A7 is 3520 Hz, so its fifth harmonic is 17600 Hz, above half the sample rate of 32000.
    // Unfiltered, it would come back as a false tone at 32000 - 17600 = 14400 Hz.
    const Samples samples = Render(Parse("instrument i reed vibrato=0 cutoff=14000\nplay i A7"));
    EXPECT_LT(StrengthAt(samples, kSampleRate - 5 * 3520), StrengthAt(samples, 3520) * Gain(-80));
}

TEST(Sound, PhrasesFollowTheChords) {
    // The # in F#dim is a sharp, while the one after a space starts a comment.
    const Recipe recipe = Parse(
        "tempo 120 2\nchords C Am,F#dim # two bars\ninstrument i pluck low=C3 span=24\n"
        "phrase p 1:1/2 10\nplay i p*2 | 10 -:0.5 3+5 |");
    std::vector<std::pair<double, int>> played;
    for (const Note& note : recipe.tracks.at(0).notes) played.emplace_back(note.start, note.pitch);
    // Starts are in beats. The phrase's half beats fill 0 to 2, and the 10 after the bar line is a
    // whole beat again. Over Am from A3 (57) a tenth would be 72, but low=C3 (48) with span=24
    // brings it down to 60. The second bar's chords share it, so 3+5 at 3.5 are the A and C of
    // F#dim.
    const decltype(played) expected = {{0, 48}, {0.5, 64}, {1, 48}, {1.5, 64}, {2, 60}, {3.5, 57}, {3.5, 60}};
    EXPECT_EQ(played, expected);
}

TEST(Sound, ALoopsTailRingsOnOverItsBeginning) {
    const Samples loop = Render(Parse("tempo 120 4\nloop\ninstrument i sine release=1\nplay i -:3 A4:1"));
    ASSERT_EQ(loop.size(), 2u * kSampleRate);
    // A whole number of cycles apart, on either side of the seam, the wave is at the same point.
    EXPECT_GT(std::abs(loop[18]), 0.1f);
    // 800 samples are 25 ms, which is 11 cycles of 440 Hz. The check before this one matters
    // because two silent spots would agree as well.
    EXPECT_NEAR(loop[18], loop[loop.size() - 800 + 18], 0.002f);
}

TEST(Sound, ShippedRecipesAreAudibleCleanAndSeamless) {
    bool foundAny = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELLMOR_RESOURCES)) {
        if (entry.path().extension() != ".sound") continue;
        foundAny = true;
        SCOPED_TRACE(entry.path());
        std::ifstream text(entry.path());
        const Recipe recipe = Recipe::Read(text, entry.path());
        const Samples samples = Render(recipe);
        const auto [least, most] = std::ranges::minmax(samples);
        EXPECT_GT(std::max(-least, most), Gain(-26));
        EXPECT_LT(std::max(-least, most), Gain(-3)); // leaves room for the music and an effect together
        // The 0.0 makes the sum a double; an integer 0 would cut every partial sum to a whole
        // number.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.001);
        EXPECT_EQ(recipe.loops, entry.path().parent_path().filename() == "Music");
        if (recipe.loops) {
            // The sharpest turn near the beginning is the yardstick, so the seam is held to what
            // this piece does anyway and not to a fixed limit.
            float usual = 0;
            for (size_t i = 1; i < 200; ++i) usual = std::max(usual, Kink(samples, i));
            EXPECT_LE(Kink(samples, 0), usual);
        } else {
            // An effect starts from silence and ends in it, so a first or last sample far from
            // zero would be heard as a click.
            EXPECT_NEAR(samples.front(), 0, 0.001);
            EXPECT_NEAR(samples.back(), 0, 0.002);
        }
    }
    // Without this, a wrong or empty resource folder would pass with nothing checked.
    EXPECT_TRUE(foundAny);
}

TEST(Sound, MistakesAreRefusedWithFileAndLine) {
    for (const std::string line : {"sing i C4",
                                   "tempo 90",
                                   "tempo fast 4",
                                   "tempo 0 4",
                                   "loudness nan",
                                   "instrument i bell",
                                   "instrument j kazoo",
                                   "instrument j bell shine=1",
                                   "instrument j bell decay",
                                   "chords Cx",
                                   "phrase P C4",
                                   "phrase p 2",
                                   "play j C4",
                                   "play i H4",
                                   "play i C",
                                   "play i C4+",
                                   "play i C4:1/0",
                                   "play i C4*1.5",
                                   "play i tune",
                                   "play i 1",
                                   "play i C4:3 | C4",
                                   "play i C4:64*256"}) {
        try {
            Parse("instrument i sine\n\n" + line + "\nplay i C4");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.sound:3: ")) << line << ": " << error.what();
        }
    }
    EXPECT_THROW(Parse("instrument i sine\nplay i -"), std::runtime_error);
    EXPECT_THROW(Parse("loop\ninstrument i sine\nplay i C4:4\nplay i C4:3"), std::runtime_error);
    // A range_error is also a runtime_error, but not the other way round, so a plain runtime_error
    // from Parse would fail these two checks.
    EXPECT_THROW(Render(Parse("loudness 0\ninstrument i sine\nplay i C4")), std::range_error);
    EXPECT_THROW(Render(Parse("instrument i noise noise=0\nplay i C4")), std::range_error);
}

TEST(Sound, WavIsSixteenBitMonoAt32000Hertz) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; made from a plain char pointer, the string would stop
    // at its first zero byte.
    EXPECT_EQ(EncodeWav({1, -1}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x7d\0\0\0\xfa\0\0\2\0\x10\0data\4\0\0\0\xff\x7f\x01\x80"s);
}

} // namespace
} // namespace Vellmor::Sound
