/*
 * Adds echo and reverb to samples in place, and filters out their lowest frequencies. Echo and
 * reverb share one feedback delay line: echo runs it once, while reverb runs several side by side
 * into a separate buffer, smears that and mixes it back. Silence is appended before any filtering,
 * because the delay lines stop where their input ends.
 */
#include "sound/Effects.h"

namespace Vellmor::Sound {
namespace {

// Delays in samples. They are primes, so that their repeats never pile up.
constexpr size_t kReflectionDelays[] = {809, 907, 1013, 1117, 1249, 1361, 1487, 1613};
constexpr size_t kDiffusionDelays[] = {401, 251, 163, 71};

// Adds a train of ever weaker, ever duller repeats of `dry` to `wet`.
void AddRepeats(Samples& wet, const Samples& dry, size_t delay, double feedback) {
    constexpr double kBrightness = 0.6;
    std::vector<double> line(delay);
    double dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i) {
        // The slot still holds what was stored a full delay ago, so it is read here before the new
        // value replaces it.
        dulled += (line[at] - dulled) * kBrightness;
        wet[i] += float(dulled * feedback);
        line[at] = dry[i] + dulled * feedback;
        if (++at == delay) at = 0;
    }
}

// An all-pass: smears each repeat in time without colouring it.
void Diffuse(Samples& samples, size_t delay) {
    std::vector<double> line(delay);
    size_t at = 0;
    for (float& sample : samples) {
        const double fed = sample + 0.5 * line[at];
        sample = float(line[at] - 0.5 * fed);
        line[at] = fed;
        if (++at == delay) at = 0;
    }
}

} // namespace

void AddEcho(Samples& samples, const Echo& echo) {
    if (echo.amount == 0) return;
    // Counts the repeats until the echo has faded by 60 dB: an amount of 0.5 needs 9.97, so 10.
    // The formula needs an amount between 0 and 1.
    const double audibleRepeats = std::ceil(std::log(Gain(-60)) / std::log(echo.amount));
    samples.resize(samples.size() + SampleCount(audibleRepeats * echo.delay));
    // The input is a copy, or the repeats being added would be read again as dry sound.
    AddRepeats(samples, Samples(samples), SampleCount(echo.delay), echo.amount);
}

void AddReverb(Samples& samples, const Reverb& reverb) {
    if (reverb.amount == 0) return;
    samples.resize(samples.size() + SampleCount(reverb.decay));
    Samples wet(samples.size());
    for (const size_t delay : kReflectionDelays) {
        // A longer delay gets a weaker feedback, so that all the trains fade at the same pace.
        AddRepeats(wet, samples, delay, Remaining(double(delay) / kSampleRate, reverb.decay));
    }
    for (const size_t delay : kDiffusionDelays) Diffuse(wet, delay);
    // Unrelated trains add up in power, hence the square root: with eight of them an amount of 0.3
    // gives a gain of about 0.106.
    const float gain = float(reverb.amount / std::sqrt(std::size(kReflectionDelays)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * gain;
}

void RemoveRumble(Samples& samples) {
    constexpr double kCornerHertz = 25;
    samples.resize(samples.size() + SampleCount(0.05));
    double offset = 0;
    for (float& sample : samples) {
        // The offset follows the slow part of the signal, and taking it away leaves the rest.
        offset += (sample - offset) * kCornerHertz * kRadiansPerHertz;
        sample -= float(offset);
    }
}

} // namespace Vellmor::Sound
