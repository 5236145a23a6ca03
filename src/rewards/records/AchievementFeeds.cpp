// Which event moves which achievement.

#include "combat/DamageCounters.h"
#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "growth/skill/SkillIcon.h"
#include "growth/status/StatusManager.h"
#include "platform/Strings.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/Feed.h"
#include "stages/BaseStage.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"
#include "stages/offline/OfflineBonusManager.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor::Core {

using Creatures::Hero;
using Modules::Map::BaseStage;
using Count = Feed<AchievementManager>;

// The keys name rows of the achievement table. CounterUpdate with a key that the table lacks
// throws when the event fires, not when the listener is added here.
void AchievementManager::OnCreate() {
    BaseStage::OnStageClear.Add(this, CountStageClear);
    BaseStage::OnEnemyDieAction.Add(this, CountKill);
    Hero::OnLevelUpInt.Add(this, Count::Amount("Achievement_13"));
    Hero::OnAddExpInt.Add(this, Count::Amount("Achievement_14"));
    Hero::OnGoldReduce.Add(this, Count::Amount("Achievement_15"));
    Hero::OnSoulReduce.Add(this, Count::Amount("Achievement_16"));
    Hero::OnCrystalReduce.Add(this, Count::Amount("Achievement_18"));
    UI::SkillIcon::OnLearnSkill.Add(this, Count::One("Achievement_19"));
    UI::SkillIcon::OnLearnSkill.Add(this, Count::One("Achievement_22"));
    UI::SkillIcon::OnLearnTalent.Add(this, Count::One("Achievement_23"));
    Modules::Status::StatusManager::OnRebornCount.Add(this, Count::One("Achievement_24"));
    UI::ExStageInfo::OnLeavesUsed.Add(this, Count::Amount("Achievement_17"));
    OfflineBonusManager::OnOfflineBonusObtained.Add(this, Count::One("Achievement_20"));
    OfflineBonusManager::OnAdBonusObtained.Add(this, Count::One("Achievement_21"));
    // Shares its counter with the ad bonus above, so both events move the same achievement.
    UI::ExStageInfo::OnLeavesObtained.Add(this, Count::One("Achievement_21"));
    Modules::Map::ExStage::OnExStageEnter.Add(this, Count::One("Achievement_26"));
    // The event hands over a string that the counter has no use for, so the lambda drops it and
    // counts one win.
    Modules::Map::ExStage::OnExStageWin.Add(this, [](const std::string&) { CounterUpdate("Achievement_34", 1); });

    using enum DamageCounters::Kind;
    DamageCounters::Count.Add(this, [](DamageCounters::Kind kind, int value) {
        if (kind == Physical) UpdatePhysicalDamage(value);
        if (kind == Magical) UpdateMagicalDamage(value);
        if (kind == Critical) UpdateCriticalDamage(value);
        if (kind == Dot) UpdateDotDamage(value);
    });
    ListenToVillage();
}

void AchievementManager::ListenToVillage() {
    using Spreadsheets::ItemType;
    SpiritModel::OnCreateNew.Add(this, [](int effects) {
        CounterUpdate("Achievement_25", 1);
        CounterUpdate("Achievement_59", 1);
        // The number of effects picks one more counter: 2 gives index 1 and so Achievement_61.
        // With 0 or 4 just the two counters above move, and the check keeps the index inside the
        // array.
        if (effects >= 1 && effects <= 3) {
            CounterUpdate(std::array{"Achievement_60", "Achievement_61", "Achievement_62"}[effects - 1], 1);
        }
    });
    EquipItemModel::OnLvUp.Add(this, [](ItemType type) {
        // The item type is the index into three keys, which relies on the types up to Accessory
        // having the values 0 to 2. Later types are left out, as they would index past the end.
        if (type > ItemType::Accessory) return;
        const char* keys[] = {"Achievement_52", "Achievement_54", "Achievement_56"};
        // Hands over the highest level, not a step. Under the rule "Biggest", a level of 7
        // replaces a progress of 6 and leaves a progress of 7 alone.
        CounterUpdate(keys[static_cast<int>(type)], EquipManager::MaxLv(type));
    });
    EquipItemModel::OnDevelop.Add(this, [](ItemType type) {
        if (type > ItemType::Accessory) return;
        CounterUpdate(std::array{"Achievement_53", "Achievement_55", "Achievement_57"}[static_cast<int>(type)], 1);
    });
    const auto countRead = [] {
        int finished = 0;
        for (const ScrollItemModel* model : ScrollManager::Models()) finished += model->isFinished;
        // Sets a fresh count over all scrolls instead of adding one, so a repeated event cannot
        // count a scroll twice.
        SetAchievement("Achievement_58", finished);
    };
    // Run once right away, so that scrolls finished before the listener exists are counted too.
    countRead();
    ScrollItemModel::OnUpgradeFinish.Add(this, countRead);
}

// Achievement_28 and Achievement_29 take physical and magical damage alike, Achievement_30
// physical and Achievement_31 magical damage. Whether a hit of 120 is added or kept as a record
// depends on the calculationType of each row.
void AchievementManager::UpdatePhysicalDamage(int dmgValue) {
    for (const char* key : {"Achievement_28", "Achievement_29", "Achievement_30"}) CounterUpdate(key, dmgValue);
}
void AchievementManager::UpdateMagicalDamage(int dmgValue) {
    for (const char* key : {"Achievement_28", "Achievement_29", "Achievement_31"}) CounterUpdate(key, dmgValue);
}
void AchievementManager::UpdateCriticalDamage(int dmgValue) { CounterUpdate("Achievement_32", dmgValue); }
void AchievementManager::UpdateDotDamage(int dmgValue) { CounterUpdate("Achievement_33", dmgValue); }

void AchievementManager::CountStageClear(const std::string& stageId) {
    const std::vector<std::string> parts = Split(stageId, '_');
    Achievement* achievement = FindByTarget(parts[0]);
    if (!achievement) return Log::Error("[Achievement] Cant find achievement for stage " + parts[0]);
    // For a stage id like "a_12", the target is "a" and the value 12, so the stage number itself
    // is passed on, not a count of clears. An id without a second part, or with one that is no
    // number, throws here.
    CounterUpdate(*achievement, ParseInt(parts.at(1)).value());
}

void AchievementManager::CountKill(const std::string& monsterKey, const std::string& type) {
    CounterUpdate("Achievement_27", 1);
    // One kill can move three achievements: the general one above, one for the monster and one for
    // its type. A target without an achievement is skipped silently here, while CountStageClear
    // logs it.
    for (const std::string* target : {&monsterKey, &type}) {
        if (Achievement* achievement = FindByTarget(*target)) CounterUpdate(*achievement, 1);
    }
}

} // namespace Vellmor::Core
