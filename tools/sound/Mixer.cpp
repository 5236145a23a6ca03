#include "sound/Mixer.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace Vellmor::Sound {
namespace {

void AddTrack(Samples& mix, const Track& track, const Recipe& recipe) {
    std::map<std::pair<int, double>, Samples> played; // by pitch and length: most notes come round many times
    for (const Note& note : track.notes) {
        Samples& voice = played[{note.pitch, note.length}];
        if (voice.empty()) voice = track.instrument.Play(note.pitch, recipe.Seconds(note.length));
        const size_t start = SampleCount(recipe.Seconds(note.start));
        const float gain = float(note.strength * Gain(track.instrument.level));
        mix.resize(std::max(mix.size(), start + voice.size()));
        for (size_t i = 0; i < voice.size(); ++i) mix[start + i] += voice[i] * gain;
    }
}

// What still rings at the end of a loop sounds over its beginning, as it would if the players went round again.
void WrapTail(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

float Peak(const Samples& mix) {
    const auto [least, most] = std::ranges::minmax(mix);
    return std::max(-least, most);
}

void TrimTail(Samples& mix) {
    const double inaudible = Peak(mix) * Gain(-60);
    while (!mix.empty() && std::abs(mix.back()) < inaudible) mix.pop_back();
}

// The root mean square of the loudest stretch of `window` samples.
double Loudest(const Samples& mix, size_t window) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        energy += double(mix[i]) * mix[i];
        if (i >= window) energy -= double(mix[i - window]) * mix[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

void SetLoudness(Samples& mix, double decibels, size_t window) {
    const double level = Loudest(mix, window);
    if (level < Gain(-120)) throw std::range_error("the sound is silent");
    const float gain = float(Gain(decibels) / level);
    for (float& sample : mix) sample *= gain;
    if (Peak(mix) > 1) throw std::range_error("the sound would clip: lower its loudness");
}

} // namespace

Samples Render(const Recipe& recipe) {
    Samples mix;
    for (const Track& track : recipe.tracks) AddTrack(mix, track, recipe);
    AddEcho(mix, recipe.echo);
    AddReverb(mix, recipe.reverb);
    RemoveRumble(mix);
    if (recipe.loops) {
        WrapTail(mix, SampleCount(recipe.Seconds(recipe.beats)));
        SetLoudness(mix, recipe.loudness, mix.size());
    } else {
        TrimTail(mix);
        SetLoudness(mix, recipe.loudness, SampleCount(0.1)); // about as long as the ear takes to judge a level
    }
    return mix;
}

} // namespace Vellmor::Sound
