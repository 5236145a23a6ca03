#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The single words of a recipe. Every parser here throws std::invalid_argument for a word it cannot read.
namespace Vellmor::Sound {

struct Chord {
    int root = 0;                           // semitones above C
    int third = 4, fifth = 7, seventh = 10; // semitones above the root

    // Semitones above the root of a numbered tone: 1, 3, 5 or 7, and 7 more for each octave up.
    int Interval(int tone) const;
};

[[noreturn]] void Refuse(std::string_view problem, std::string_view word);

// Removes the first `mark` and all after it from `word`, and returns what followed the mark.
std::optional<std::string_view> CutSuffix(std::string_view& word, char mark);

std::vector<std::string_view> Split(std::string_view word, char mark);

// A decimal, or a fraction such as 1/3.
double ParseNumber(std::string_view word, double least, double most);
int ParseWhole(std::string_view word, int least, int most);

// C4 is 60, F#4 is 66, Bb3 is 58.
int ParsePitch(std::string_view word);
Chord ParseChord(std::string_view word);

} // namespace Vellmor::Sound
