/*
 * Turns a pitch and a length into samples by adding up decaying sines and a band of noise, then
 * shaping the sum with an attack and a release. An Instrument starts as one of the named kinds,
 * Set changes single values from text, and Play reads them without changing them. Pitch bend is
 * shared by sines and noise and is worked out once per block, while strength fades on every
 * sample. Nothing is kept between notes, and the noise is seeded by the pitch, so the same note
 * comes out the same each time.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "sound/Notation.h"

namespace Vellmor::Sound {
namespace {

constexpr size_t kBlock = 32;              // samples between updates of pitch and decay
constexpr double kHighestOvertone = 14000; // Hz
constexpr double kVibratoOnset = 0.4;      // seconds

// Ties a setting's name to the field it writes and the range it accepts, so a new numeric setting
// needs only a row in the table.
struct Setting {
    std::string_view name;
    double Instrument::*field;
    double least, most;
};

constexpr Setting kSettings[] = {
    {"level", &Instrument::level, -60, 20},     {"attack", &Instrument::attack, 0.001, 10},
    {"decay", &Instrument::decay, 0, 30},       {"release", &Instrument::release, 0.001, 10},
    {"sweep", &Instrument::sweep, -48, 48},     {"glide", &Instrument::glide, 0.001, 10},
    {"vibrato", &Instrument::vibrato, 0, 12},   {"rate", &Instrument::rate, 0.1, 60},
    {"cutoff", &Instrument::cutoff, 50, 14000}, {"noise", &Instrument::noise, 0, 10},
    {"band", &Instrument::band, 50, 10000},     {"hiss", &Instrument::hiss, 0, 30},
    {"span", &Instrument::span, 12, 48},
};

// Semitones by which sweep and vibrato have moved the note at a given time.
double Bend(const Instrument& instrument, double time) {
    // The sweep starts at full size and eases out by the square of the time to go. With a sweep of
    // 9 and a glide of 0.05, the note is 9 semitones off at the start, 2.25 after 0.025 s and in
    // tune from 0.05 s on.
    const double toGo = std::max(0.0, 1 - time / instrument.glide);
    // Vibrato deepens evenly until its onset time has passed, so short notes hardly waver.
    const double wobble = std::sin(2 * std::numbers::pi * instrument.rate * time) * std::min(1.0, time / kVibratoOnset);
    return instrument.sweep * toGo * toGo + instrument.vibrato * wobble;
}

double BendRatio(const Instrument& instrument, double time) { return std::exp2(Bend(instrument, time) / 12); }

void AddOvertone(Samples& out, const Instrument& instrument, const Overtone& overtone, double noteHertz) {
    // Damping speeds up the clock of the decay: an overtone with damping 2 dies away in half the
    // time.
    const double fade = Remaining(overtone.damping / kSampleRate, instrument.decay);
    double strength = overtone.strength;
    double phase = 0;
    // Stops once the overtone is 100 dB down, which spares long notes the work of computing
    // silence.
    for (size_t start = 0; start < out.size() && strength > 1e-5; start += kBlock) {
        const double hertz = noteHertz * overtone.ratio * BendRatio(instrument, double(start) / kSampleRate);
        const double step = hertz * kRadiansPerHertz;
        const double over = hertz / instrument.cutoff;
        // A second-order low-pass applied as a plain gain: about 0.71 at the cutoff and 0.24 an
        // octave above it. Overtones at or over the limit are silenced, and since the pitch bends,
        // this is decided anew for each block.
        const double pass = hertz < kHighestOvertone ? 1 / std::hypot(1, over * over) : 0;
        // Each sample of a sine follows from the two before it, which is far cheaper than calling sin().
        const double twist = 2 * std::cos(step);
        // The recurrence needs two starting values, the sine here and one sample earlier. Taking
        // both from the running phase keeps the wave unbroken when a new block changes the step,
        // and stops rounding errors from building up.
        double before = std::sin(phase - step);
        double now = std::sin(phase);
        for (size_t i = start, end = std::min(start + kBlock, out.size()); i < end; ++i) {
            out[i] += float(now * strength * pass);
            // The new value is computed from the old pair before either is replaced.
            before = std::exchange(now, twist * now - before);
            strength *= fade;
        }
        // Advances by the step this block was played with, so the next block starts exactly where
        // this one ended.
        phase += step * kBlock;
    }
}

// White noise through a state-variable band-pass, scaled to be about as strong wherever its band lies.
void AddNoise(Samples& out, const Instrument& instrument, int seed) {
    constexpr double kWidth = 0.7;
    std::mt19937 random(seed);
    // Both fades apply at once, so the shorter one rules: a decay of 2.4 s with a hiss of 0.04 s
    // acts like a single fade of about 0.039 s.
    const double fade = Remaining(1.0 / kSampleRate, instrument.decay) * Remaining(1.0 / kSampleRate, instrument.hiss);
    double strength = instrument.noise;
    double bandState = 0, lowState = 0, smooth = 0;
    for (size_t start = 0; start < out.size() && strength > 1e-5; start += kBlock) {
        const double centre = instrument.band * BendRatio(instrument, double(start) / kSampleRate);
        // Bending can lift the centre far beyond its setting, and the tangent runs away near half
        // the sample rate, so the frequency is capped first.
        const double tuning = std::tan(std::min(centre, kHighestOvertone) * kRadiansPerHertz / 2);
        // The band widens as its centre rises and lets more noise through. Its amplitude grows
        // with the root of the tuning, which this divides out.
        const double scale = 0.7 / std::sqrt(tuning);
        const double feedback = 1 / (1 + tuning * (tuning + kWidth));
        const double smoothing = std::min(1.0, 3 * tuning); // takes the fizz off the band's upper skirt
        for (size_t i = start, end = std::min(start + kBlock, out.size()); i < end; ++i) {
            const double white = double(random()) / std::mt19937::max() * 2 - 1;
            // Solves the filter's feedback within the current sample. Both states must still be
            // those of the sample before, so they are updated only afterwards.
            const double band = (bandState + tuning * (white - lowState)) * feedback;
            bandState = 2 * band - bandState;
            lowState += 2 * tuning * band;
            smooth += (band - smooth) * smoothing;
            out[i] += float(smooth * scale * strength);
            strength *= fade;
        }
    }
}

void ApplyEnvelope(Samples& out, const Instrument& instrument) {
    const size_t rise = std::min(SampleCount(instrument.attack), out.size());
    // The ramp is timed by the attack itself, so a buffer shorter than the attack ends before full
    // strength.
    for (size_t i = 0; i < rise; ++i) out[i] *= float(double(i) / kSampleRate / instrument.attack);
    const size_t fall = std::min(SampleCount(instrument.release), out.size());
    for (size_t i = 0; i < fall; ++i) {
        // Counted back from the end, so the last sample is zero, and halfway through the release a
        // quarter of the strength is left. Where attack and release overlap, both factors apply.
        const float left = float(i) / float(fall);
        out[out.size() - 1 - i] *= left * left;
    }
}

} // namespace

// Gives a copy that the caller may change freely. Fields that a kind does not name keep the
// defaults of Instrument. Close pairs of overtones, such as 1 and 1.004 in the pad, beat slowly
// against each other: at 440 Hz they lie 1.76 Hz apart.
Instrument Instrument::OfKind(std::string_view kind) {
    // clang-format off
    const std::map<std::string_view, Instrument> kinds = {
        {"sine",    {.overtones = {{1, 1}}}},
        {"pluck",   {.overtones = {{1, 1}, {2, 0.55, 1.5}, {3, 0.32, 2.1}, {4, 0.14, 2.8}, {5, 0.06, 3.6},
                                   {6, 0.09, 4.5}, {7, 0.07, 5.5}, {8, 0.04, 7}, {9, 0.02, 9}},
                     .decay = 2.4, .release = 0.6, .cutoff = 3500, .noise = 0.12, .hiss = 0.04}},
        {"flute",   {.overtones = {{1, 1}, {2, 0.28}, {3, 0.12}, {4, 0.04}, {5, 0.015}},
                     .attack = 0.05, .decay = 14, .release = 0.14, .vibrato = 0.14, .cutoff = 4000, .noise = 0.03,
                     .hiss = 1.5}},
        {"reed",    {.overtones = {{1, 0.9}, {2, 0.4}, {3, 0.5}, {4, 0.2}, {5, 0.2}, {6, 0.08}, {7, 0.06}},
                     .attack = 0.035, .decay = 12, .release = 0.12, .vibrato = 0.1, .cutoff = 2000}},
        {"horn",    {.overtones = {{1, 0.9}, {2, 0.6}, {3, 0.4}, {4, 0.26}, {5, 0.16}, {6, 0.1}, {7, 0.05}},
                     .attack = 0.045, .decay = 12, .release = 0.18, .sweep = -0.4, .glide = 0.07, .vibrato = 0.06,
                     .cutoff = 1600}},
        {"bell",    {.overtones = {{1, 1}, {2, 0.3, 1.6}, {3.01, 0.1, 2.4}, {4.17, 0.12, 4}, {5.43, 0.05, 6}},
                     .attack = 0.002, .decay = 2.8, .release = 1.5}},
        {"marimba", {.overtones = {{1, 1}, {4, 0.3, 3.5}, {9.9, 0.06, 9}},
                     .attack = 0.002, .decay = 1.1, .release = 0.5, .noise = 0.08, .band = 1200, .hiss = 0.03}},
        {"metal",   {.overtones = {{1, 1}, {1.47, 0.5, 1.3}, {2.09, 0.45, 1.6}, {2.76, 0.4, 2}, {4.1, 0.2, 3}},
                     .attack = 0.001, .decay = 1, .release = 0.8, .noise = 0.6, .band = 3000, .hiss = 0.05}},
        {"pad",     {.overtones = {{1, 0.7}, {1.004, 0.25}, {1.995, 0.2}, {2.004, 0.25}, {2.994, 0.12}, {3.007, 0.1},
                                   {4.005, 0.09}, {4.99, 0.05}},
                     .attack = 0.5, .release = 0.9, .cutoff = 1400, .low = 55, .span = 12}},
        {"bass",    {.overtones = {{1, 1}, {2, 0.55, 1.3}, {3, 0.28, 1.8}, {4, 0.12, 2.5}, {5, 0.05, 3}},
                     .attack = 0.008, .decay = 4, .cutoff = 900, .low = 38}},
        {"drum",    {.overtones = {{1, 1}, {1.59, 0.3, 1.8}, {2.3, 0.15, 2.6}},
                     .attack = 0.002, .decay = 0.35, .release = 0.3, .sweep = 9, .glide = 0.05, .noise = 0.3,
                     .band = 800, .hiss = 0.06}},
        {"noise",   {.attack = 0.004, .decay = 0.14, .noise = 1, .band = 5000}},
    };
    // clang-format on
    const auto found = kinds.find(kind);
    // Refuse must not return, because the entry is read right after it.
    if (found == kinds.end()) Refuse("unknown kind of instrument", kind);
    return found->second;
}

void Instrument::Set(std::string_view setting) {
    // Cutting also shortens `setting` to the part before the sign, which is why it is compared as
    // a bare name below.
    const auto value = CutSuffix(setting, '=');
    if (!value) Refuse("expected name=value", setting);
    // This one is written as a pitch, not as a plain number with a range, so it has no row in the
    // table.
    if (setting == "low") {
        low = ParsePitch(*value);
        return;
    }
    const auto found = std::ranges::find(kSettings, setting, &Setting::name);
    if (found == std::end(kSettings)) Refuse("unknown setting", setting);
    this->*found->field = ParseNumber(*value, found->least, found->most);
}

Samples Instrument::Play(int pitch, double seconds) const {
    // The release comes after the held time, so a note of 1 s with a release of 0.6 s fills 1.6 s.
    Samples out(SampleCount(seconds + release));
    // Pitches count semitones, with 69 at 440 Hz; 81 is an octave higher, at 880 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    for (const Overtone& overtone : overtones) AddOvertone(out, *this, overtone, hertz);
    AddNoise(out, *this, pitch);
    // Comes last because it scales what is already in the buffer; anything added later would
    // escape the attack and release.
    ApplyEnvelope(out, *this);
    return out;
}

} // namespace Vellmor::Sound
