/*
 * Loads a scroll's table row and saved reading state, then carries the reading from payment to
 * completion. StartInterpret records the start time and takes the gold; the end is found by
 * whoever polls RemainTime, directly or through CheckFinished and CheckSomethingNew. That change
 * to finished raises OnUpgradeFinish and is saved.
 */
#include "village/scrolls/ScrollItemModel.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "stages/BaseStage.h"

namespace Vellmor {

namespace {
SaveFile& File() { return UserData::data(); }
} // namespace

ScrollItemModel::ScrollItemModel(const std::string& itemKey) {
    const auto* row = GameManager::ItemsDataDict().Find(itemKey);
    if (!row) {
        Log::Error("[Equip] No entry has the key '" + itemKey + "' , key : " + itemKey);
        return;
    }
    key = itemKey;
    const std::string saveKey = Format(SaveKeyF, key);
    if (File().KeyExists(saveKey)) {
        File().LoadInto(saveKey, *this);
    } else {
        isUpgrading = false;
        isFinished = false;
        beginTime = DateTime::MaxValue();
        Save();
    }
    _ugGold = ParseInt(row->ugGold).value_or(0);
    // The table value times 60 gives whole seconds: 1.5 becomes 90.
    _ugTime = Trunc(ParseFloat(row->ugTime).value_or(0) * 60.0f);
    PreStage = row->preStage;
    Scroll = row->scroll;
    // Needs Scroll, which picks the skill whose description is loaded.
    UpdateLocalizeData();
    someThingNew = false;
}

void ScrollItemModel::UpdateLocalizeData() {
    if (const auto* row = GameManager::ItemsDataDict().Find(key)) Name = row->Name();
    if (const auto* skill = GameManager::SkillBattleDataDict().Find(Scroll)) {
        Desc = Localize::Select(skill->descSc, skill->descTc, skill->descJp, skill->descEn);
    }
}

void ScrollItemModel::Save() { File().Save(Format(SaveKeyF, key), *this); }

int ScrollItemModel::UgGoldAfterTalent() const {
    const auto hero = Core::Creatures::Hero::Instance();
    const float talent = hero ? hero->GetTalentValue("tl-village-gold", 1, false) : 0.0f;
    // A talent of 25 turns a cost of 500 into 0.75 * 500 = 375.
    return Trunc((talent / -100.0f + 1.0f) * static_cast<float>(_ugGold));
}

void ScrollItemModel::StartInterpret() {
    if (isUpgrading || isFinished) return;
    beginTime = TimeSync::UtcNow();
    isUpgrading = true;
    if (const auto hero = Core::Creatures::Hero::Instance()) hero->ReduceGold(UgGoldAfterTalent());
    Save();
}

int ScrollItemModel::RemainTime() {
    // -1 means that no reading runs; the call that completes one returns 0 through the clamp
    // below.
    if (!isUpgrading || isFinished) return -1;
    if (TimeSync::BringBack(beginTime, {}, "The upgrade of ", key)) Save();
    const int64_t left = int64_t{UgTimeAfterTalent()} - ElapsedSeconds();
    if (left <= 0) {
        // Both flags change before the event, so a listener that asks RemainTime again gets -1 and
        // the event is not raised twice.
        isUpgrading = false;
        isFinished = true;
        OnUpgradeFinish(key, Scroll);
        someThingNew = true;
        Save();
    }
    return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool ScrollItemModel::IsLock() const { return !Modules::Map::BaseStage::IsStageCleared(PreStage); }

Sprite ScrollItemModel::Icon() const { return Sprite::Load("UI/ItemIcon/" + key); }

bool ScrollItemModel::CheckFinished() {
    if (isFinished) return true;
    // Without synced time a reading is not completed from here.
    if (!TimeSync::Synced() || !isUpgrading) return false;
    RemainTime();
    return isFinished;
}

bool ScrollItemModel::CheckSomethingNew() {
    if (someThingNew) return true;
    if (!isUpgrading) return false;
    CheckFinished();
    return someThingNew;
}

} // namespace Vellmor
