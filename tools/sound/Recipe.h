#pragma once

#include <istream>
#include <string>
#include <vector>

#include "sound/Effects.h"
#include "sound/Instrument.h"

namespace Vellmor::Sound {

struct Note {
    double start = 0;  // beats
    double length = 1; // beats
    int pitch = 60;
    double strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double beats = 0; // rests included
};

// A sound or a piece of music, with its phrases and chords worked out into plain notes.
// docs/sound.md describes the text it is read from.
struct Recipe {
    // Throws std::runtime_error, with a message that starts "fileName:line: ".
    static Recipe Read(std::istream& text, const std::string& fileName);

    double Seconds(double beatCount) const { return beatCount * 60 / tempo; }

    double tempo = 60;     // beats per minute
    double loudness = -20; // dB below full scale
    bool loops = false;
    double beats = 0; // of the longest track
    Echo echo;
    Reverb reverb;
    std::vector<Track> tracks;
};

} // namespace Vellmor::Sound
