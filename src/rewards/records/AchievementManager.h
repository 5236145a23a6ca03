#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "rewards/records/Achievement.h"

namespace Vellmor::Core {

// Holds every achievement, moves their progress and pays their rewards. AchievementFeeds.cpp lists what moves each.
class AchievementManager : public Component {
public:
    static constexpr std::string_view AdsAchievementKey = "Achievement";

    // In the order of the table; built on first use, and never moved.
    static std::deque<Achievement>& Achievements();
    // Throws when there is none.
    static Achievement& Find(std::string_view key);

    static void SetAchievement(std::string_view key, int value);
    static void CounterUpdate(std::string_view key, int value) { CounterUpdate(Find(key), value); }
    static void CounterUpdate(Achievement& achievement, int value);
    static void GetReward(Achievement& achievement, bool isDouble);
    // Shows the video that doubles the reward.
    static void AdsOnClick(const Achievement& achievement);

    inline static StaticEvent<> OnAchievementUpdate;
    inline static StaticEvent<const std::string&> OnAchievementUpdateByKey;
    inline static StaticEvent<int> OnGetReward; // with the number of tiers claimed over all achievements

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    static void AdsFinish(const std::string& adid);
    static void Announce(const Achievement& achievement);
    static Achievement* FindByTarget(std::string_view target);
    // The damage counters, which combat moves as the hero deals damage.
    static void UpdatePhysicalDamage(int dmgValue);
    static void UpdateMagicalDamage(int dmgValue);
    static void UpdateCriticalDamage(int dmgValue);
    static void UpdateDotDamage(int dmgValue);
    static void CountStageClear(const std::string& stageId);
    static void CountKill(const std::string& monsterKey, const std::string& type);
    void ListenToVillage();

    inline static RunStatic<std::deque<Achievement>> _achievements;
};

} // namespace Vellmor::Core
