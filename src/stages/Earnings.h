#pragma once

#include <algorithm>
#include <array>

#include "platform/Numbers.h"

namespace Vellmor::Core {

// The kills of the last five minutes in buckets of ten seconds, and the amounts per minute that follow from them.
class Earnings {
public:
    static constexpr float EarnTimeInit = 10; // seconds a bucket

    void Add(int exp, int gold) {
        EarnExp[0] = SaturatingAdd(EarnExp[0], exp);
        EarnGold[0] = SaturatingAdd(EarnGold[0], gold);
    }

    // A bucket without experience stands for the last known average, so the first figures are not a thirtieth of the
    // truth.
    void CloseBucket() {
        if (AvgExp < 0) {
            AvgExp = SaturatingMultiply(EarnExp[0], 6);
            AvgGold = SaturatingMultiply(EarnGold[0], 6);
        }
        int64_t exp = EarnExp[0];
        int64_t gold = EarnGold[0];
        for (size_t i = 1; i < EarnExp.size(); ++i) {
            exp += EarnExp[i] >= 1 ? EarnExp[i] : AvgExp / 6;
            gold += EarnExp[i] >= 1 ? EarnGold[i] : AvgGold / 6;
        }
        AvgExp = Saturate(exp / 5);
        AvgGold = Saturate(gold / 5);
        for (auto* buckets : {&EarnExp, &EarnGold}) {
            std::shift_right(buckets->begin(), buckets->end(), 1);
            buckets->front() = 0;
        }
    }

    // Per minute; -1 until the first bucket is closed.
    int AvgExp = -1;
    int AvgGold = -1;
    float EarnTimeCd = EarnTimeInit; // seconds left of the current bucket

private:
    std::array<int, 30> EarnExp{}; // the newest first
    std::array<int, 30> EarnGold{};
};

} // namespace Vellmor::Core
