/*
 * Holds one achievement per table row, built on first use, and carries progress and claims to
 * them. A change of progress arrives as a new value through SetAchievement or as a reported amount
 * through CounterUpdate, which combines it by the row's rule; both then announce it to the
 * listeners. Claims pass through GetReward, which a finished video reaches by way of AdsFinish.
 */
#include "rewards/records/AchievementManager.h"

#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor::Core {

using Managers::AnalyticsManager;
using Managers::ServiceManager;

std::deque<Achievement>& AchievementManager::Achievements() {
    // An empty list means not built yet, so a table without rows is looked at again on the next
    // call and announces nothing.
    if (_achievements->empty()) {
        for (const auto& row : GameManager::AchievementDataArray()) _achievements->emplace_back(row);
        if (!_achievements->empty()) OnAchievementUpdate();
    }
    return *_achievements;
}

Achievement& AchievementManager::Find(std::string_view key) {
    const auto* row = GameManager::AchievementDataDict().Find(key);
    if (!row) throw std::runtime_error(Format("没有找到对应的成就Key：{0}", key));
    // The row's offset in the table is also the index of its achievement, because the list is
    // built in table order: the third row has offset 2. This needs the dictionary to point into
    // that same array.
    return Achievements().at(row - GameManager::AchievementDataArray().data());
}

Achievement* AchievementManager::FindByTarget(std::string_view target) {
    for (Achievement& achievement : Achievements()) {
        if (achievement.Row().target == target) return &achievement;
    }
    return nullptr;
}

void AchievementManager::Announce(const Achievement& achievement) {
    OnAchievementUpdate();
    OnAchievementUpdateByKey(achievement.Key());
}

void AchievementManager::SetAchievement(std::string_view key, int value) {
    Achievement& achievement = Find(key);
    // An equal value is not announced. A lower one is stored, unlike under the rule "Biggest" in
    // CounterUpdate.
    if (achievement.Progress() == value) return;
    achievement.SetProgress(value);
    Announce(achievement);
}

void AchievementManager::CounterUpdate(Achievement& achievement, int value) {
    // From a progress of 40, "GrandTotal" with 5 stores 45, while "Biggest" with 38 returns
    // without announcing and with 50 stores 50. Any other rule throws before the progress is
    // touched.
    const std::string& rule = achievement.Row().calculationType;
    if (rule == "GrandTotal") {
        value = SaturatingAdd(achievement.Progress(), value);
    } else if (rule != "Biggest") {
        throw std::runtime_error("没有找到Key:" + achievement.Key() + "的对应成就统计方式");
    } else if (achievement.Progress() >= value) {
        return;
    }
    achievement.SetProgress(value);
    Announce(achievement);
}

void AchievementManager::GetReward(Achievement& achievement, bool isDouble) {
    // A tier already taken (by the plain button, or by a second video of the same offer) pays and reports nothing.
    if (achievement.Status() != Achievement::StatusType::Complete) return;
    achievement.GetReward(isDouble);
    // Read after the claim, so the first tier is reported as step 1.
    AnalyticsManager::CustomEvent("achievement_step",
                                  {{"step_index", achievement.CompeletCount()}, {"achievement_id", achievement.Key()}});
    if (achievement.Status() == Achievement::StatusType::AllComplete) {
        AnalyticsManager::CustomEvent("achievement_unlocked", {{"achievement_id", achievement.Key()}});
    }
    Announce(achievement);
    int claimed = 0;
    // Counts tiers, not achievements: three achievements with 2, 0 and 3 claimed tiers give 5.
    for (const Achievement& each : Achievements()) claimed += each.CompeletCount();
    OnGetReward(claimed);
}

void AchievementManager::AdsOnClick(const Achievement& achievement) {
    // The id carries the key through the video, as in "Achievement:Achievement_13". The callback
    // holds a copy of this string, not the reference to the achievement.
    const std::string adid = Format("{0}:{1}", AdsAchievementKey, achievement.Key());
    ServiceManager::AdsManager()->ShowAds(adid, [adid] { AdsFinish(adid); });
}

void AchievementManager::AdsFinish(const std::string& adid) {
    const std::vector<std::string> parts = Split(adid, ':');
    // Just the part after the first colon is looked up, so an achievement key must not contain a
    // colon itself.
    if (parts.size() > 1 && parts[0] == AdsAchievementKey) GetReward(Find(parts[1]), true);
}

// By now every manager of the scene exists, and whoever listens for tiers that were reached in an earlier run does.
void AchievementManager::OnFirstFrame() { Achievements(); }

} // namespace Vellmor::Core
