/*
 * Keeps one random stream for the game's rules and one for looks, both drawn through the same
 * helpers. A stream with no source gets a generator seeded with 0 on its first draw.
 */
#include "engine/core/Random.h"

#include <cstdlib>

#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {
RunStatic<std::unique_ptr<RandomSource>> current;
RunStatic<std::unique_ptr<RandomSource>> looks;

RandomSource& Source(RunStatic<std::unique_ptr<RandomSource>>& stream) {
    if (!*stream) stream = std::make_unique<SeededRandom>(0);
    return **stream;
}

// Range(5, 2) takes a step of 0 to 2 down from 5. Equal ends return early, as `Below` needs at
// least 1, and use up no draw.
int RangeOf(RandomSource& source, int min, int max) {
    if (min == max) return min;
    const int64_t step = source.Below(static_cast<uint32_t>(std::llabs(int64_t{max} - min)));
    return static_cast<int>(max > min ? min + step : min - step);
}
} // namespace

uint64_t SeededRandom::Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
float SeededRandom::Unit() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

// Scales the top 32 bits to the range: 0x80000000 with a count of 6 gives 3.
uint32_t SeededRandom::Below(uint32_t count) { return static_cast<uint32_t>((Next() >> 32) * count >> 32); }

float Random::Range(float min, float max) { return min + (max - min) * Source(current).Unit(); }

int Random::Range(int min, int max) { return RangeOf(Source(current), min, max); }

void Random::Use(std::unique_ptr<RandomSource> source) { current = std::move(source); }

float Random::Looks::Range(float min, float max) { return min + (max - min) * Source(looks).Unit(); }

int Random::Looks::Range(int min, int max) { return RangeOf(Source(looks), min, max); }

void Random::Looks::Use(std::unique_ptr<RandomSource> source) { looks = std::move(source); }

} // namespace Vellmor
