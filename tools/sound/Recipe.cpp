/*
 * Reads recipe text line by line and works it out into tracks of plain notes timed in beats. Read
 * splits a line into words and hands them to a Reader, which keeps the instruments, phrases and
 * harmony defined so far. A `play` line looks all of these up at once, so whatever it uses must
 * stand above it. Mistakes travel as std::invalid_argument up to Read, which adds the file name
 * and line.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "sound/Notation.h"

namespace Vellmor::Sound {
namespace {

using Words = std::span<const std::string>;

constexpr double kTolerance = 1e-6; // beats; thirds do not add up exactly
constexpr double kLongestSeconds = 300;

// A pitch, or the number of a tone in whichever chord is sounding.
struct Tone {
    // A chord tone stays a number while it is in a phrase. PitchOf resolves it when the phrase is
    // played, so one phrase can follow different chords.
    int value = 0;
    bool ofChord = false;
};

// Tones struck together; a rest has none.
struct Step {
    std::vector<Tone> tones;
    double length = 1; // beats
    double strength = 1;
};

using Phrase = std::vector<Step>;

// A # opens a comment only at the start of a word, since it is also the sharp sign.
std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

// Tells phrase names from steps, which start with a capital, a digit or "-".
bool IsName(std::string_view word) { return !word.empty() && word[0] >= 'a' && word[0] <= 'z'; }

Tone ParseTone(std::string_view word) {
    if (word.empty() || word[0] < '0' || word[0] > '9') return {ParsePitch(word)};
    // Tone 22 is the root three octaves up: 21 / 7 * 12 = 36 semitones.
    const int tone = ParseWhole(word, 1, 22);
    Chord().Interval(tone); // refuses a bad number on the line that holds it
    return {tone, true};
}

Step ParseStep(std::string_view word, double usualLength) {
    Step step{.length = usualLength};
    if (const auto strength = CutSuffix(word, '@')) step.strength = ParseNumber(*strength, 0.01, 2);
    if (const auto length = CutSuffix(word, ':')) step.length = ParseNumber(*length, 0.005, 64);
    if (word == "-") return step;
    for (const auto tone : Split(word, '+')) step.tones.push_back(ParseTone(tone));
    return step;
}

// Builds a recipe one line at a time. Mistakes are thrown as std::invalid_argument.
class Reader {
public:
    void ReadLine(const std::string& command, Words words) {
        const auto expect = [&](size_t least, size_t most = SIZE_MAX) {
            if (words.size() < least || words.size() > most) Refuse("wrong number of values after", command);
        };
        // Chords are placed by the bar length in force when they are read, and the check for equal
        // tracks in a loop runs as each track is added. A later change would not reach either.
        const auto expectOpening = [&] {
            if (!recipe.tracks.empty() || !harmony.empty()) Refuse("must come before chords and play", command);
        };
        if (command == "tempo") {
            expect(2, 2);
            expectOpening();
            recipe.tempo = ParseNumber(words[0], 20, 600);
            barLength = ParseWhole(words[1], 1, 16);
        } else if (command == "loop") {
            expect(0, 0);
            expectOpening();
            recipe.loops = true;
        } else if (command == "loudness") {
            expect(1, 1);
            recipe.loudness = ParseNumber(words[0], -50, 0);
        } else if (command == "echo") {
            expect(2, 2);
            recipe.echo = {ParseNumber(words[0], 0, 0.7), ParseNumber(words[1], 0.01, 4)};
        } else if (command == "reverb") {
            expect(2, 2);
            recipe.reverb = {ParseNumber(words[0], 0, 1), ParseNumber(words[1], 0.1, 8)};
        } else if (command == "instrument") {
            expect(2);
            DefineInstrument(words[0], words[1], words.subspan(2));
        } else if (command == "chords") {
            expect(1);
            AddChords(words);
        } else if (command == "phrase") {
            expect(2);
            ExtendPhrase(words[0], ParsePhrase(words.subspan(1)));
        } else if (command == "play") {
            expect(2);
            AddTrack(words[0], ParsePhrase(words.subspan(1)));
        } else {
            Refuse("unknown command", command);
        }
    }

    Recipe Finish() {
        // Also true when there are no tracks at all; tracks made only of rests are refused as
        // well.
        if (std::ranges::all_of(recipe.tracks, [](const Track& track) { return track.notes.empty(); })) {
            throw std::invalid_argument("no note is played");
        }
        return recipe;
    }

private:
    void DefineInstrument(const std::string& name, std::string_view kind, Words settings) {
        Instrument instrument = Instrument::OfKind(kind);
        // Settings apply in the order written, on top of the kind's own values, so a repeated name
        // can override an earlier one.
        for (const auto& setting : settings) instrument.Set(setting);
        if (!instruments.emplace(name, instrument).second) Refuse("instrument defined twice", name);
    }

    void AddChords(Words bars) {
        for (const auto& bar : bars) {
            const auto chords = Split(bar, ',');
            for (const auto chord : chords) {
                // The chords of a bar share it equally. With 4 beats, "C,F" stores C under 2 and F
                // under 4, because the length is advanced before it is used as the key. Later
                // `chords` lines carry on from there.
                harmonyLength += barLength / double(chords.size());
                harmony[harmonyLength] = ParseChord(chord);
            }
        }
    }

    void ExtendPhrase(const std::string& name, const Phrase& more) {
        if (!IsName(name)) Refuse("a phrase's name starts with a small letter", name);
        // A second line with the same name appends to the phrase. Phrases that already included it
        // hold copies of its steps and do not change.
        std::ranges::copy(more, std::back_inserter(phrases[name]));
    }

    // One step, or the steps of a named phrase.
    Phrase ParseItem(std::string_view word, double& usualLength) const {
        if (!IsName(word)) {
            const Step step = ParseStep(word, usualLength);
            // A step without a length takes that of the step before it: in "C4:1/2 D4" both last
            // half a beat. A named phrase leaves this length as it was.
            usualLength = step.length;
            return {step};
        }
        const auto found = phrases.find(std::string(word));
        if (found == phrases.end()) Refuse("unknown phrase", word);
        return found->second;
    }

    Phrase ParsePhrase(Words words) const {
        Phrase phrase;
        // Both start afresh on each line, so bar lines are checked from the start of the line and
        // not of the whole phrase.
        double usualLength = 1, beats = 0;
        for (std::string_view word : words) {
            if (word == "|") {
                // std::remainder measures to the nearest multiple, so 3.9999999 beats in a bar of
                // 4 is a hair off zero. std::fmod would give almost 4 and refuse it.
                if (std::abs(std::remainder(beats, barLength)) > kTolerance) {
                    Refuse("bar line falls inside a bar, at beat", std::to_string(beats));
                }
                continue;
            }
            const int times = ParseWhole(CutSuffix(word, '*').value_or("1"), 1, 256);
            const Phrase item = ParseItem(word, usualLength);
            for (int i = 0; i < times; ++i) {
                for (const Step& step : item) beats += phrase.emplace_back(step).length;
                // Checked after each repeat, not at the end, because phrases within phrases
                // multiply: 256 times 256 copies would otherwise be built before being refused.
                if (recipe.Seconds(beats) > kLongestSeconds) Refuse("longer than five minutes at", word);
            }
        }
        return phrase;
    }

    int PitchOf(Tone tone, double beat, const Instrument& instrument) const {
        if (!tone.ofChord) return tone.value;
        // Finds the first chord that ends after the beat. With ends at 2 and 4, beat 2 belongs to
        // the second chord, and the tolerance puts 1.9999999 there too.
        const auto sounding = harmony.upper_bound(beat + kTolerance);
        if (sounding == harmony.end()) Refuse("no chord is sounding at beat", std::to_string(beat));
        const Chord& chord = sounding->second;
        // The inner % can be negative, hence the second one. For root C (0) and low 50, -50 % 12
        // is -2, which becomes 10, and 50 + 10 is a C. Its third makes 14; a span of 12 folds that
        // to 2, pitch 52.
        int above = ((chord.root - instrument.low) % 12 + 12) % 12 + chord.Interval(tone.value);
        while (above >= instrument.span) above -= 12;
        return instrument.low + above;
    }

    void AddTrack(const std::string& instrumentName, const Phrase& phrase) {
        const auto found = instruments.find(instrumentName);
        if (found == instruments.end()) Refuse("unknown instrument", instrumentName);
        Track track{found->second};
        for (const Step& step : phrase) {
            for (const Tone tone : step.tones) {
                // `track.beats` is also the writing position: tones of one step share it, and a
                // rest only moves it on.
                const int pitch = PitchOf(tone, track.beats, track.instrument);
                track.notes.push_back({track.beats, step.length, pitch, step.strength});
            }
            track.beats += step.length;
        }
        // The first track sets the loop's length. Render wraps the sound at that point, so a track
        // of another length would drift against the rest.
        if (recipe.loops && !recipe.tracks.empty() && std::abs(track.beats - recipe.beats) > kTolerance) {
            Refuse("a loop's tracks must be equally long, but this one ends at beat", std::to_string(track.beats));
        }
        recipe.beats = std::max(recipe.beats, track.beats);
        recipe.tracks.push_back(std::move(track));
    }

    Recipe recipe;
    double barLength = 4; // beats
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Phrase> phrases;
    std::map<double, Chord> harmony; // by the beat on which each chord ends
    double harmonyLength = 0;        // beats
};

} // namespace

Recipe Recipe::Read(std::istream& text, const std::string& fileName) {
    Reader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            // Must outlive the call to ReadLine, which gets only a span over it.
            const auto words = WordsOf(line);
            if (!words.empty()) reader.ReadLine(words[0], Words(words).subspan(1));
        }
        return reader.Finish();
    } catch (const std::invalid_argument& mistake) {
        throw std::runtime_error(fileName + ":" + std::to_string(std::max(lineNumber, 1)) + ": " + mistake.what());
    }
}

} // namespace Vellmor::Sound
