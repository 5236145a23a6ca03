#pragma once

#include <deque>

#include "engine/core/Random.h"

namespace Vellmor::Testing {

// Gives the listed draws, each as a share of its range, and the middle of the range from then on: no critical hit for
// an ordinary chance, and a spread of exactly 1.
class ScriptedRandom : public RandomSource {
public:
    static void Use(std::deque<float> shares = {}) { Random::Use(std::make_unique<ScriptedRandom>(std::move(shares))); }

    explicit ScriptedRandom(std::deque<float> shares) : shares(std::move(shares)) {}
    float Unit() override {
        const float share = shares.empty() ? 0.5f : shares.front();
        if (!shares.empty()) shares.pop_front();
        return share;
    }
    uint32_t Below(uint32_t count) override { return std::min(count - 1, static_cast<uint32_t>(Unit() * count)); }

private:
    std::deque<float> shares;
};

} // namespace Vellmor::Testing
