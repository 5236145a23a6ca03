#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Vellmor::Sound {

// Mono audio, with full scale at -1 and 1.
using Samples = std::vector<float>;

constexpr int kSampleRate = 32000;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate; // phase step per sample

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

inline double Gain(double decibels) { return std::pow(10, decibels / 20); }

// What remains after `seconds` of something that falls by 60 dB in `decay` seconds. A decay of 0 holds forever.
inline double Remaining(double seconds, double decay) { return decay > 0 ? Gain(-60 * seconds / decay) : 1; }

} // namespace Vellmor::Sound
