#pragma once

#include <cstdint>
#include <memory>

namespace Vellmor {

// Where random draws come from. Tests put a scripted source in the seeded one's place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // From 0 to 1, both ends included.
    virtual float Unit() = 0;
    // From 0 up to but not including `count`, which is at least 1.
    virtual uint32_t Below(uint32_t count) = 0;
};

// SplitMix64: the same seed gives the same draws on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state(seed) {}
    float Unit() override;
    uint32_t Below(uint32_t count) override;

private:
    uint64_t Next();
    uint64_t state;
};

// The run's shared random source, for everything that the game's state and rules depend on.
class Random {
public:
    // Both ends included.
    static float Range(float min, float max);
    // `max` is excluded; an empty range gives `min`, and a reversed one draws from `min` down to `max` + 1.
    static int Range(int min, int max);
    static void Use(std::unique_ptr<RandomSource> source);

    // What is drawn only for looks (a coin's bounce, a shopkeeper's line, a picture) comes from a stream of its own,
    // so that opening a page or watching a coin never changes a fight that follows.
    class Looks {
    public:
        static float Range(float min, float max);
        static int Range(int min, int max);
        static void Use(std::unique_ptr<RandomSource> source);
    };
};

} // namespace Vellmor
