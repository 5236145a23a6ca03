/*
 * Runs one achievement through its tiers: progress is measured against the goal of the first
 * unclaimed tier, and a claim moves on to the next. The status is not saved but derived by
 * RefreshStatus, which therefore has to follow a change of progress or of gottenReward.
 */
#include "rewards/records/Achievement.h"

#include "combat/creatures/Hero.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Core {

Achievement::Achievement(const Spreadsheets::AchievementData& row) : row(&row) {
    if (row.goal.empty() || row.reward.empty())
        throw std::runtime_error("对应成就Key（" + row.key + ")的目标或奖赏为空，请确认");
    if (row.goal.size() != row.reward.size()) {
        throw std::runtime_error("对应成就Key（" + row.key + ")的目标数量和奖赏数量不一致，请确认");
    }
    if (!UserData::data().LoadInto(row.key, *this)) Save();
    // When the table has lost tiers, the last one that is left is not paid a second time.
    gottenReward = std::clamp(gottenReward, -1, Length() - 1);
    RefreshStatus();
}

void Achievement::SetProgress(int value) {
    if (std::exchange(progress, value) == value) return;
    RefreshStatus();
    Save();
}

float Achievement::ProgressPre() const {
    return progress >= CurrentGoal() ? 1
                                     : std::max(0.0f, static_cast<float>(progress) / static_cast<float>(CurrentGoal()));
}

void Achievement::RefreshStatus() {
    if (progress < CurrentGoal()) {
        status = StatusType::Progressing;
    } else if (CompeletCount() == Length()) {
        status = StatusType::AllComplete;
    } else if (std::exchange(status, StatusType::Complete) != StatusType::Complete) {
        // Reached on the change into Complete, not on further progress within it. The status
        // starts as Unknown, so a tier left unclaimed in an earlier run is reported again on
        // loading.
        OnComplete(Key(), CurrentGoalIndex());
    }
}

void Achievement::GetReward(bool isDouble) {
    if (status != StatusType::Complete) return;
    if (row->rewardType == "soul")
        Creatures::Hero::Instance()->AddSoul(SaturatingMultiply(CurrentReward(), isDouble ? 2 : 1), "成就");
    // Moved after the payment, because CurrentReward picks its tier by this field.
    gottenReward = CurrentGoalIndex();
    RefreshStatus();
    Save();
}

void Achievement::Save() const { UserData::data().Save(Key(), *this); }

} // namespace Vellmor::Core
