#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Conversions and sums that stop at the ends of their range, so that no save or table can make them overflow.
namespace Vellmor {

// Drops the fraction. Not-a-number gives 0.
template <std::signed_integral Int = int32_t>
constexpr Int Trunc(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

// The nearest whole number, halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
template <std::signed_integral Int = int32_t>
Int Nearest(double value) {
    return Trunc<Int>(std::nearbyint(value));
}

inline int32_t Floor(double value) { return Trunc(std::floor(value)); }
inline int32_t Ceiling(double value) { return Trunc(std::ceil(value)); }

constexpr int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return Saturate(int64_t{a} + b); }
constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) { return Saturate(int64_t{a} - b); }
constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) { return Saturate(int64_t{a} * b); }

} // namespace Vellmor
