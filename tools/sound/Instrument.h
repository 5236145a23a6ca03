#pragma once

#include <string_view>
#include <vector>

#include "sound/Samples.h"

namespace Vellmor::Sound {

// One sine wave of an instrument's tone.
struct Overtone {
    double ratio = 1; // to the note's frequency
    double strength = 1;
    double damping = 1; // how many times faster than the instrument's decay it dies away
};

// A stack of overtones and a band of noise under one envelope. Building the tone from sines, and leaving out those
// too high for the sample rate, keeps every note free of aliasing.
struct Instrument {
    // Throws std::invalid_argument for an unknown kind.
    static Instrument OfKind(std::string_view kind);

    // Applies one `name=value` word of a recipe, or throws std::invalid_argument.
    void Set(std::string_view setting);

    // One note, held for `seconds` and then released. Pitch is in semitones, with middle C at 60.
    Samples Play(int pitch, double seconds) const;

    std::vector<Overtone> overtones;
    double level = 0;      // dB
    double attack = 0.003; // seconds
    double decay = 0;      // seconds to fall by 60 dB; 0 sustains
    double release = 0.1;  // seconds
    double sweep = 0;      // semitones away from the note at which it starts
    double glide = 0.1;    // seconds that a sweep takes
    double vibrato = 0;    // semitones
    double rate = 5;       // vibrato cycles per second
    double cutoff = 6000;  // Hz, low-pass on the tone
    double noise = 0;      // strength beside the tone's 1
    double band = 2000;    // Hz, centre of the noise; follows the sweep
    double hiss = 0;       // seconds for the noise alone to fall by 60 dB; 0 sustains
    int low = 48;          // lowest pitch for a chord's root
    double span = 48;      // semitones above `low` at which chord tones fold down an octave
};

} // namespace Vellmor::Sound
