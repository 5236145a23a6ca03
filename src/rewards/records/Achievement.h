#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/tables/RewardTables.h"

namespace Vellmor::Core {

// A goal in tiers. Its progress and the last tier claimed are saved under its key; the rest comes from its row.
class Achievement {
public:
    enum class StatusType { Unknown, AllComplete, Progressing, Complete };

    explicit Achievement(const Spreadsheets::AchievementData& row);

    template <class V>
    void Fields(V& v) {
        v("progress", progress)("gottenReward", gottenReward);
    }

    const Spreadsheets::AchievementData& Row() const { return *row; }
    const std::string& Key() const { return row->key; }
    StatusType Status() const { return status; }
    int Progress() const { return progress; }
    void SetProgress(int value);
    // Towards the current goal, from 0 to 1.
    float ProgressPre() const;

    int Length() const { return static_cast<int>(row->goal.size()); }
    int CompeletCount() const { return gottenReward + 1; } // tiers claimed
    int CurrentGoalIndex() const { return std::min(CompeletCount(), Length() - 1); }
    int CurrentGoal() const { return row->goal[CurrentGoalIndex()]; }
    int CurrentReward() const { return row->reward[CurrentGoalIndex()]; }

    // Does nothing unless the current goal is reached.
    void GetReward(bool isDouble);

    inline static StaticEvent<const std::string&, int> OnComplete; // a tier became claimable: key and tier index

private:
    void RefreshStatus();
    void Save() const;

    const Spreadsheets::AchievementData* row;
    int progress = 0;
    int gottenReward = -1;
    StatusType status = StatusType::Unknown;
};

} // namespace Vellmor::Core
