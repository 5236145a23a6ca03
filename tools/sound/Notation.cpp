/*
 * Turns single words of a recipe into numbers, pitches and chords. A word is taken apart from its
 * ends: CutSuffix splits it at a mark and TakeNoteName strips the letter from the front, both
 * shortening the caller's view in place. What is left must then match in full. A word that fails
 * ends in Refuse, which throws, so callers need no error value.
 */
#include "sound/Notation.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vellmor::Sound {
namespace {

// The bare letter is the chord with the major seventh, 11 semitones up; "7" lowers that to 10. The
// leading 0 is a placeholder root that ParseChord overwrites.
constexpr std::pair<std::string_view, Chord> kQualities[] = {
    {"", {0, 4, 7, 11}}, {"7", {0, 4, 7, 10}}, {"m", {0, 3, 7, 10}}, {"sus", {0, 5, 7, 10}}, {"dim", {0, 3, 6, 9}},
};

double ParseDecimal(std::string_view word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // Without the check on `end`, "3x" would pass as 3.
    if (error != std::errc() || end != last) Refuse("expected a number", word);
    return value;
}

// Takes a letter and its sharp or flat off the front of `word`, as semitones above C.
int TakeNoteName(std::string_view& word) {
    // The position in this string is the semitone: F is at 5. A space stands for a black key.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = word.empty() ? kKeyboard.npos : kKeyboard.find(word[0]);
    if (key == kKeyboard.npos) Refuse("expected a note name from A to G", word);
    word.remove_prefix(1);
    const int shift = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (shift != 0) word.remove_prefix(1);
    return int(key) + shift;
}

} // namespace

// Tone 10 is a third one octave up: 9 / 7 * 12 gives 12 and 9 % 7 + 1 gives 3, so a third of 4
// makes 16.
int Chord::Interval(int tone) const {
    const int octaves = (tone - 1) / 7 * 12;
    switch ((tone - 1) % 7 + 1) {
    case 1: return octaves;
    case 3: return octaves + third;
    case 5: return octaves + fifth;
    case 7: return octaves + seventh;
    default: Refuse("not a tone of a chord", std::to_string(tone));
    }
}

void Refuse(std::string_view problem, std::string_view word) {
    throw std::invalid_argument(std::string(problem) + ": '" + std::string(word) + "'");
}

std::optional<std::string_view> CutSuffix(std::string_view& word, char mark) {
    const size_t at = word.find(mark);
    if (at == word.npos) return std::nullopt;
    // The exchange returns the uncut view, so the suffix can still be read after `word` has
    // shrunk.
    return std::exchange(word, word.substr(0, at)).substr(at + 1);
}

std::vector<std::string_view> Split(std::string_view word, char mark) {
    std::vector<std::string_view> pieces = {word};
    while (const auto rest = CutSuffix(pieces.back(), mark)) pieces.push_back(*rest);
    return pieces;
}

double ParseNumber(std::string_view word, double least, double most) {
    std::string_view top = word;
    const auto bottom = CutSuffix(top, '/');
    const double value = ParseDecimal(top) / (bottom ? ParseDecimal(*bottom) : 1);
    // Negated so that NaN, as from 0/0, is refused too.
    if (!(value >= least && value <= most)) {
        std::ostringstream problem;
        problem << "expected a number from " << least << " to " << most;
        Refuse(problem.str(), word);
    }
    return value;
}

int ParseWhole(std::string_view word, int least, int most) {
    const double value = ParseNumber(word, least, most);
    if (value != int(value)) Refuse("expected a whole number", word);
    return int(value);
}

int ParsePitch(std::string_view word) {
    std::string_view octave = word;
    const int note = TakeNoteName(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Refuse("expected an octave from 0 to 8", word);
    return 12 * (octave[0] - '0' + 1) + note;
}

Chord ParseChord(std::string_view word) {
    std::string_view quality = word;
    const int root = TakeNoteName(quality);
    for (auto [name, chord] : kQualities) {
        // `chord` is a copy, so the table keeps its roots.
        chord.root = root;
        if (name == quality) return chord;
    }
    Refuse("unknown chord", word);
}

} // namespace Vellmor::Sound
