// Which event moves which statistic.

#include "combat/DamageCounters.h"
#include "combat/creatures/Hero.h"
#include "combat/skills/show/ActiveSkillShow.h"
#include "combat/states/States.h"
#include "foundation/boot/GameManager.h"
#include "growth/skill/SkillIcon.h"
#include "growth/status/StatusManager.h"
#include "platform/Strings.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/Feed.h"
#include "rewards/records/StatsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "stages/BaseStage.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"
#include "village/spirits/SpiritCompromiseUiView.h"

namespace Vellmor::Core {

using Creatures::Hero;
using Count = Feed<StatsManager>;

// Initialization runs first because the listeners write through currentStats, which is set there.
// The counters are static, so a listener can reach them without capturing `this`.
void StatsManager::OnCreate() {
    Initialization();
    Every(1, Count::One("Stats_1"));
    GameManager::OnGameStart.Add(this, Count::One("Stats_2"));
    // Set overwrites the counter instead of adding: 3 followed by 5 leaves 5, not 8. It also goes
    // round CounterUpdate, so neither the row's type nor kLimit plays a part on this line.
    AchievementManager::OnGetReward.Add(this, [](int claimed) { currentStats->Set("Stats_3", claimed); });
    ListenToHero();
    ListenToCombat();
    ListenToRifts();
    ListenToVillage();
}

void StatsManager::ListenToRifts() {
    using Modules::Map::ExStage;
    UI::ExStageInfo::OnLeavesUsed.Add(this, Count::Amount("Stats_7"));
    ExStage::OnExStageEnter.Add(this, Count::One("Stats_22"));
    // The event passes the rift's key, and the listener that Count::One makes takes no argument,
    // so this lambda drops the key.
    ExStage::OnExStageWin.Add(this, [](const std::string&) { CounterUpdate("Stats_23", 1); });
    ExStage::OnExStageLose.Add(this, Count::One("Stats_24"));
    // The number of the rift won: "X-5" counts 5.
    ExStage::OnExStageWin.Add(this, [](const std::string& key) {
        const auto& rows = GameManager::ExceptionStageDataArray();
        const auto row = std::ranges::find(rows, key, &Spreadsheets::ExceptionStageData::exceptionStageKey);
        if (row == rows.end()) return;
        const std::vector<std::string> parts = Split(row->exceptionStageName, '-');
        // Only a name with exactly one dash gets further: "X-5" splits into "X" and "5", while
        // "X-5-2" gives three parts and counts nothing. A second part that is no number is dropped
        // on the next line.
        if (parts.size() != 2) return;
        if (const auto number = ParseInt(parts[1])) CounterUpdate("Stats_25", *number);
    });
}

void StatsManager::ListenToHero() {
    // The table holds pointers, so that Add reaches the static events themselves. An event fits
    // here only if it carries a single int, which becomes the value handed to CounterUpdate.
    const std::pair<StaticEvent<int>*, const char*> amounts[] = {
        {&Hero::OnGoldReduce, "Stats_4"},  {&Hero::OnSoulReduce, "Stats_5"}, {&Hero::OnCrystalReduce, "Stats_6"},
        {&Hero::OnLevelUpInt, "Stats_26"}, {&Hero::OnAddExpInt, "Stats_27"}, {&Hero::OnGetAtk, "Stats_30"},
        {&Hero::OnGetMag, "Stats_31"},     {&Hero::OnGetDef, "Stats_32"},    {&Hero::OnGetMad, "Stats_33"},
        {&Hero::OnGetCrt, "Stats_34"},     {&Hero::OnGetAmr, "Stats_35"},    {&Hero::OnGetPen, "Stats_36"},
        {&Hero::OnGetHit, "Stats_37"},     {&Hero::OnGetAvd, "Stats_38"},    {&Hero::OnGetRes, "Stats_39"},
        {&Hero::OnGetHpRec, "Stats_40"},   {&Hero::OnGetCdRed, "Stats_41"}};
    for (const auto& [event, key] : amounts) event->Add(this, Count::Amount(key));
    UI::SkillIcon::OnLearnSkill.Add(this, Count::One("Stats_8"));
    UI::SkillIcon::OnLearnSkill.Add(this, Count::One("Stats_29"));
    // The number of lives is also the player's "level" in the analytics.
    Modules::Status::StatusManager::OnRebornCount.Add(this, [] {
        using Managers::AnalyticsManager;
        // This has to come before the read below, so that analytics gets the number that includes
        // the present rebirth: with 2 stored and a row that adds up, 3 is sent.
        CounterUpdate("Stats_28", 1);
        const int lives = CurrentStats().Get("Stats_28");
        AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::QualityLevelup, {{"levelup", lives}});
        AnalyticsManager::SetUserData({{AnalyticsManager::UserProperty::Level, lives}});
    });
}

void StatsManager::ListenToCombat() {
    using enum DamageCounters::Kind;
    using Creatures::States::AttackState;
    Modules::Map::BaseStage::OnEnemyDieAction.Add(this, Count::One("Stats_9"));
    // OneFor keeps the wanted name as a const char*, so it compares by text only while the event
    // passes a string object.
    Modules::Skill::Show::ActiveSkillShow::OnMiss.Add(this, Count::OneFor("Hero", "Stats_10"));
    Hero::OnDieString.Add(this, Count::OneFor("Hero", "Stats_12"));
    // The names must match in full, so "Melee Attack Asl 2" moves its own counter and not this one
    // too.
    AttackState::OnSkillActivateCount.Add(this, Count::OneFor("Melee Attack Asl", "Stats_18"));
    AttackState::OnSkillActivateCount.Add(this, Count::OneFor("Melee Attack Asl 2", "Stats_19"));
    AttackState::OnSkillActivateCount.Add(this, Count::OneFor("Magic Bullet Asl", "Stats_20"));
    AttackState::OnSkillActivateCount.Add(this, Count::OneFor("Magic Bullet Asl 2", "Stats_21"));
    DamageCounters::Count.Add(this, [](DamageCounters::Kind kind, int value) {
        switch (kind) {
        case Physical: return UpdatePhysicalDamage(value);
        case Magical: return UpdateMagicalDamage(value);
        case Critical: return UpdateCriticalDamage(value);
        case Direct: return UpdateDirectDamage(value);
        case Dot: return UpdateDotDamage(value);
        case HpAbsorb: return UpdateHpAbsorb(value);
        }
    });
}

namespace {
// Each key goes through CounterUpdate on its own, so one hit can save and raise OnUpdate several
// times. A key without a row throws, and the keys after it are then not counted.
void CountAll(std::initializer_list<const char*> keys, int value) {
    for (const char* key : keys) StatsManager::CounterUpdate(key, value);
}
} // namespace

// A physical hit of 120 hands 120 to three counters: Stats_13, which physical, magical and
// critical damage share, Stats_14, which direct and dot damage move as well, and Stats_15 for this
// kind alone.
void StatsManager::UpdatePhysicalDamage(int dmgValue) { CountAll({"Stats_13", "Stats_14", "Stats_15"}, dmgValue); }
void StatsManager::UpdateMagicalDamage(int dmgValue) { CountAll({"Stats_13", "Stats_14", "Stats_16"}, dmgValue); }
void StatsManager::UpdateCriticalDamage(int dmgValue) { CountAll({"Stats_13", "Stats_14", "Stats_17"}, dmgValue); }
void StatsManager::UpdateDirectDamage(int dmgValue) { CountAll({"Stats_14", "Stats_56"}, dmgValue); }
void StatsManager::UpdateDotDamage(int dmgValue) { CountAll({"Stats_14", "Stats_57"}, dmgValue); }
// Absorbed health stays out of the shared damage counters.
void StatsManager::UpdateHpAbsorb(int hpValue) { CountAll({"Stats_11"}, hpValue); }

void StatsManager::ListenToVillage() {
    using Spreadsheets::ItemType;
    EquipItemModel::OnLvUp.Add(this, [](ItemType type) {
        // The type is used as an index below, so this check keeps it within the three keys. Their
        // order must follow the enum's values from 0 up to Accessory.
        if (type > ItemType::Accessory) return;
        const char* keys[] = {"Stats_42", "Stats_43", "Stats_44"};
        // MaxLv's result goes in whole rather than as a step of 1. That suits a row of type
        // Biggest, where the same reading again changes nothing; a row that adds up would add it
        // at each event.
        CounterUpdate(keys[static_cast<int>(type)], EquipManager::MaxLv(type));
    });
    ScrollItemModel::OnUpgradeFinish.Add(this, [] {
        int finished = 0;
        // The event does not say which scroll finished, so all models are asked and their answers
        // summed.
        for (ScrollItemModel* model : ScrollManager::Models()) finished += model->CheckFinished();
        CounterUpdate("Stats_45", finished);
    });
    EquipItemModel::OnRebuilds.Add(this, [](ItemType type) {
        CounterUpdate("Stats_46", 1);
        if (type <= ItemType::Accessory) CounterUpdate(std::array{"Stats_47", "Stats_48", "Stats_49"}[static_cast<int>(type)], 1);
    });
    SpiritModel::OnCreateNew.Add(this, [](int effects) {
        CounterUpdate("Stats_50", 1);
        // Effects 1 to 3 become the indexes 0 to 2; with 0 or 4 effects only Stats_50 moves.
        if (effects >= 1 && effects <= 3) CounterUpdate(std::array{"Stats_51", "Stats_52", "Stats_53"}[effects - 1], 1);
    });
    SpiritCompromiseUiView::OnCompromise.Add(this, [](SpiritCompromiseUiView::CompromiseType type) {
        // Whatever is not Intensify lands in Stats_55, a newly added type included.
        CounterUpdate(type == SpiritCompromiseUiView::CompromiseType::Intensify ? "Stats_54" : "Stats_55", 1);
    });
}

} // namespace Vellmor::Core
