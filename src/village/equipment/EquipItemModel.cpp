/*
 * Models one village item by joining its row in the item table with its own save record. Upgrade
 * starts a timer, and RemainTime, when asked, finishes it and raises the level through LvUp.
 * Prices, limits and the rank are derived from the level, so RefreshValueByLv has to follow a
 * change of lv and come before new effect values are drawn from the limits. Rebuilds draw those
 * values again. A connected spirit adds a percentage to them, and Efs29 gives the sums by effect
 * type. Changes reach the record through Save.
 */
#include "village/equipment/EquipItemModel.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "platform/FormulaEngine.h"
#include "platform/Strings.h"
#include "services/ads/AdsManager.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {

namespace {

SaveFile& File() { return UserData::data(); }

const std::string& RowEfType(const Spreadsheets::ItemData& row, int index) {
    return index == 0 ? row.ef1Type : index == 1 ? row.ef2Type : row.ef3Type;
}
const std::string& RowEfLimit(const Spreadsheets::ItemData& row, int index) {
    return index == 0 ? row.ef1Limit : index == 1 ? row.ef2Limit : row.ef3Limit;
}

// A uniform whole number from `lo` to `hi`, both included.
int Draw(int lo, int hi) { return hi < lo ? lo : Random::Range(lo, hi + 1); }

int LowerBound(int limit, double factor) { return Nearest(limit * factor); }

} // namespace

bool EquipItemModel::IsItemSkill(std::string_view typeName) {
    for (const EfType type : ItemSkillType) {
        if (EnumName(type) == typeName) return true;
    }
    return false;
}

EquipItemModel::EquipItemModel(const std::string& itemKey) {
    itemData = GameManager::ItemsDataDict().Find(itemKey);
    if (!itemData) {
        Log::Error("[Equip] No entry has the key '" + itemKey + "' , key : " + itemKey);
        return;
    }
    // An item met for the first time gets its record at once, and IsLock looks for such records
    // when it checks prerequisites.
    if (File().KeyExists(itemKey)) {
        File().LoadInto(itemKey, *this);
        // A damaged record must not take the formulas beyond their range.
        key = itemKey;
        itemType = itemData->itemType;
        lv = std::clamp(lv, 0, itemData->maxLv);
        for (int& value : efs) value = std::max(value, 0);
    } else {
        key = itemKey;
        itemType = itemData->itemType;
        Save();
    }
    for (int i = 0; i < 3; ++i) {
        const std::string& name = RowEfType(*itemData, i);
        const auto type = ParseEnum<EfType>(name);
        // An unknown name is logged and then counts as Str, so that _efTypes still holds a valid
        // index for Efs29.
        if (!type) Log::Error("[ShopItem](InitialData) Invalid EfType '" + name + "'");
        _efTypes[i] = type.value_or(EfType::Str);
    }
    UpdateLocalizeData();
    if (!itemData->preItem1.empty()) _preItems.Set(itemData->preItem1, itemData->preItem1Lv);
    if (!itemData->preItem2.empty()) _preItems.Set(itemData->preItem2, itemData->preItem2Lv);
    RefreshValueByLv();
    someThingNew = false; // the mark is for this run; the record keeps it until the next write
}

std::string EquipItemModel::NameSc() const { return itemData->nameSc; }
std::string EquipItemModel::NameTc() const { return itemData->nameTc; }
std::string EquipItemModel::NameJp() const { return itemData->nameJp; }
std::string EquipItemModel::NameEn() const { return itemData->nameEn; }
std::string EquipItemModel::DescSc() const { return itemData->descSc; }
std::string EquipItemModel::DescTc() const { return itemData->descTc; }
std::string EquipItemModel::DescJp() const { return itemData->descJp; }
std::string EquipItemModel::DescEn() const { return itemData->descEn; }
std::string EquipItemModel::Name() const { return itemData->Name(); }
int EquipItemModel::MaxLv() const { return itemData->maxLv; }
int EquipItemModel::Ef1UnlockLv() const { return itemData->ef1UnlockLv; }
int EquipItemModel::Ef2UnlockLv() const { return itemData->ef2UnlockLv; }
int EquipItemModel::Ef3UnlockLv() const { return itemData->ef3UnlockLv; }
int EquipItemModel::EfUnlockLv(int index) const {
    return index == 0 ? Ef1UnlockLv() : index == 1 ? Ef2UnlockLv() : Ef3UnlockLv();
}

void EquipItemModel::Save() { File().Save(key, *this); }

void EquipItemModel::RefreshValueByLv() {
    FormulaEngine formulas;
    formulas.SetVariable("Lv", lv);
    formulas.SetVariable("Ef1UnlockLv", Ef1UnlockLv());
    formulas.SetVariable("Ef2UnlockLv", Ef2UnlockLv());
    formulas.SetVariable("Ef3UnlockLv", Ef3UnlockLv());
    // The next step costs crystals at levels 5, 10, 15 and so on, and gold at the others, level 0
    // included.
    _ugCostCrystal = lv > 0 && lv % 5 == 0;
    _ugGold = formulas.EvaluateInt(itemData->ugGold);
    // Taken at every level, so that the crystal rebuild is priced by the level the item has now.
    _ugCrystal = formulas.EvaluateInt(itemData->ugCrystal);
    // The row gives minutes, while RemainTime counts in seconds.
    _ugTime = SaturatingMultiply(formulas.EvaluateInt(itemData->ugTime), 60);
    for (int i = 0; i < 3; ++i) {
        // A locked effect has the limit 0, which RefreshRank counts as a ratio of 0.
        _efLimitMax[i] = lv < EfUnlockLv(i) ? 0 : formulas.EvaluateInt(RowEfLimit(*itemData, i));
    }
    RefreshRank();
}

// Works out the limits of one level up without touching the model's own. An effect that unlocks at
// level 10 already has its limit here at level 9.
std::array<int, 3> EquipItemModel::UpgradeEfs() const {
    FormulaEngine formulas;
    const int next = SaturatingAdd(lv, 1);
    formulas.SetVariable("Lv", next);
    formulas.SetVariable("Ef1UnlockLv", Ef1UnlockLv());
    formulas.SetVariable("Ef2UnlockLv", Ef2UnlockLv());
    formulas.SetVariable("Ef3UnlockLv", Ef3UnlockLv());
    std::array<int, 3> limits{};
    for (int i = 0; i < 3; ++i) {
        limits[i] = next < EfUnlockLv(i) ? 0 : formulas.EvaluateInt(RowEfLimit(*itemData, i));
    }
    return limits;
}

// This just starts the clock; lv rises later in RemainTime, and no price is taken here.
void EquipItemModel::Upgrade() {
    isUpgrading = true;
    beginTime = TimeSync::UtcNow();
    Save();
}

// Asking for the time also finishes the upgrade. It returns -1 when none runs, the seconds left
// while one does, and 0 in the one call that ends it. With 600 seconds needed and 400 gone it
// returns 200.
int EquipItemModel::RemainTime() {
    if (!isUpgrading) return -1;
    if (TimeSync::BringBack(beginTime, {}, "The upgrade of ", key)) Save();
    const int left = SaturatingSubtract(UgTimeAfterTalent(), ElapsedSeconds());
    if (left > 0) return left;
    // Cleared before LvUp, whose listeners may ask for the time again and would otherwise raise
    // the level twice.
    isUpgrading = false;
    someThingNew = true;
    LvUp();
    // LvUp leaves before its own Save when the level is at its top, and the ended timer has to be
    // stored then too.
    Save();
    return 0;
}

void EquipItemModel::RollNewEffects() {
    // A first value never reaches the limit; with a limit of 0 or 1 it stays 0 and is drawn again next level.
    for (int i = 0; i < 3; ++i) {
        if (lv >= EfUnlockLv(i) && efs[i] <= 0) {
            const int limit = _efLimitMax[i];
            // The upper bound is left out: a limit of 40 draws 20 to 39.
            efs[i] = Random::Range(LowerBound(limit, 0.5), limit);
        }
    }
}

void EquipItemModel::LvUp() {
    if (lv >= MaxLv()) return;
    lv += 1;
    // The limits must be those of the new level before RollNewEffects draws from them, as an
    // effect that unlocks now had the limit 0 until here.
    RefreshValueByLv();
    RollNewEffects();
    if (lv == 1 && (key == "wp-zhihu" || key == "am-hujia" || key == "as-diaozhui")) EquipManager::Equip(*this);
    if (lv == 1) OnDevelop(itemType);
    OnLvUp(itemType);
    Save();
}

bool EquipItemModel::IsLock() const {
    for (const auto& [preKey, needed] : _preItems) {
        if (!File().KeyExists(preKey)) continue;
        // Every model writes its record whenever its level changes, so the live model holds what is stored.
        if (const EquipItemModel* pre = EquipManager::Instance().GetModels(preKey)) {
            // One unmet prerequisite is enough: level 2 against a needed 3 locks the item, level 3
            // does not.
            if (pre->lv < needed) return true;
            continue;
        }
        const auto stored = (*File().Find(preKey))["lv"].Whole();
        if (stored.value_or(0) < needed) return true;
    }
    return false;
}

Sprite EquipItemModel::Icon() const { return Sprite::Load(Format(iconPathF, key)); }

SpiritModel* EquipItemModel::Spirit() const {
    return spiritKey.empty() ? nullptr : SpiritsController::GetModel(spiritKey);
}

// Keeps the third effect's text in the language in use, so it has to run again when the language
// changes. The text stays empty if no row matches the type.
void EquipItemModel::UpdateLocalizeData() {
    _ef3Info.clear();
    const std::string_view name = EnumName(_efTypes[2]);
    for (const auto& row : GameManager::EfTypeDataArray()) {
        if (row.key == name) {
            _ef3Info = Localize::Select(row.descSc, row.descTc, row.descJp, row.descEn);
            break;
        }
    }
}

std::string EquipItemModel::Ef3Info() const { return Replace(Calc::StringReplace(_ef3Info), "Ef3", ToText(efs[2])); }
std::string EquipItemModel::Ef3InfoLock() const { return Replace(Calc::StringReplace(_ef3Info), "Ef3", "???"); }

void EquipItemModel::ShowAds() {
    const std::string scene = std::string(TimerItemKey) + ":" + key;
    // The models live for the whole run, as long as any video of it.
    Managers::AdsManager::Instance().ShowAds(scene, [this, scene] { AdsUpgrade(scene); });
}

void EquipItemModel::AdsUpgrade(const std::string& adScene) {
    const std::vector<std::string> parts = Split(adScene, ':');
    if (parts.size() < 2 || parts[0] != TimerItemKey || parts[1] != key) return;
    // An upgrade that finished while the video played needs no speed-up.
    if (RemainTime() <= 0) return Managers::AdsManager::TellNoLongerPays();
    // An earlier start counts as time gone: 50 minutes left become 20, and with 30 or less left
    // the next RemainTime finishes the upgrade.
    beginTime = beginTime - TimeSpan::FromMinutes(30);
    Save(); // a video that was watched must not be lost to a restart
}

// Neither checks that an upgrade runs nor saves; the shift is stored with the next Save.
void EquipItemModel::ReduceUpgradeTime() { beginTime = beginTime - TimeSpan::FromMinutes(30); }

bool EquipItemModel::CheckSomethingNew() {
    if (someThingNew) return true;
    if (!isUpgrading) return false;
    // Called for its effect: if the time is up, it finishes the upgrade and sets the mark.
    RemainTime();
    return someThingNew;
}

void EquipItemModel::Equip() {
    isEquiped = true;
    Save();
}

void EquipItemModel::Unequip() {
    isEquiped = false;
    Save();
}

void EquipItemModel::ConnectSpirit(const std::string& newKey) {
    spiritKey = newKey;
    Save();
}

void EquipItemModel::DisconnectSpirit() {
    spiritKey.clear();
    Save();
}

std::string EquipItemModel::GetItemName(const std::string& itemKey) {
    return GameManager::ItemsDataDict()[itemKey].Name();
}

void EquipItemModel::CheatUnlock() {
    // A needed level of 0 is met at once, so IsLock lets the item pass. The constructor sets the
    // table's levels again for a new model.
    if (!itemData->preItem1.empty()) _preItems.Set(itemData->preItem1, 0);
    if (!itemData->preItem2.empty()) _preItems.Set(itemData->preItem2, 0);
}

void EquipItemModel::CheatLvMax() {
    lv = MaxLv();
    RefreshValueByLv();
    RollNewEffects();
    if (lv == 1 && (key == "wp-zhihu" || key == "am-hujia" || key == "as-diaozhui")) EquipManager::Equip(*this);
    if (lv == 1) OnDevelop(itemType);
    OnLvUp(itemType);
    Save();
}

// Rebuilds, rank and prices.

void EquipItemModel::Rebuild(double firstFactor, double otherFactor, std::array<bool, 3> keep) {
    for (int i = 0; i < 3; ++i) {
        if (keep[i] || lv < EfUnlockLv(i)) continue;
        const int limit = _efLimitMax[i];
        // Unlike a first value, this one can reach the limit. With a limit of 100 a plain rebuild
        // draws 50 to 100, a crystal one 80 to 100 for the first effect and 70 to 100 for the
        // others.
        efs[i] = Draw(LowerBound(limit, i == 0 ? firstFactor : otherFactor), limit);
    }
    RefreshRank();
    OnRebuilds(itemType);
    Save();
}

void EquipItemModel::ReBuild(bool ef1Lock, bool ef2Lock, bool ef3Lock) {
    Rebuild(0.5, 0.5, {ef1Lock, ef2Lock, ef3Lock});
}

void EquipItemModel::ReBuildCrystal(bool ef1Lock, bool ef2Lock, bool ef3Lock) {
    Rebuild(0.8, 0.7, {ef1Lock, ef2Lock, ef3Lock});
}

void EquipItemModel::RefreshRank() {
    int aboveThreeQuarters = 0, aboveNineTenths = 0;
    for (int i = 0; i < 3; ++i) {
        // Values of 80, 95 and 60 against limits of 100 give rank 2, and three values of 95 give
        // rank 4. Exactly 75 does not count.
        const float ratio = _efLimitMax[i] >= 1 ? static_cast<float>(efs[i]) / static_cast<float>(_efLimitMax[i]) : 0;
        aboveThreeQuarters += static_cast<double>(ratio) > 0.75;
        aboveNineTenths += static_cast<double>(ratio) > 0.9;
    }
    _efsRank = aboveNineTenths == 3 ? 4 : aboveThreeQuarters;
}

void EquipItemModel::ReRare(bool isCrystal) {
    // The chance to rise falls from 0.5 at rank 0 to 0.1 at rank 4, and crystals take off another
    // 0.05. In return a failed crystal try keeps the rank, where a plain one loses a step. The
    // result lasts until RefreshRank derives the rank from the values again.
    float chance = static_cast<float>(_efsRank) / -10.0f + 0.5f;
    if (isCrystal) chance -= 0.05f;
    if (Random::Range(0.0f, 1.0f) < chance) {
        _efsRank += 1;
    } else if (!isCrystal) {
        _efsRank -= 1;
    }
    _efsRank = std::clamp(_efsRank, 0, 4);
}

float EquipItemModel::TalentValue(std::string_view talent) const {
    const auto hero = Core::Creatures::Hero::Instance();
    return hero ? hero->GetTalentValue(talent, 1, false) : 0.0f;
}

// _ugCostCrystal decides whether the result is in crystals or in gold. A talent of 15 lowers a
// price of 200 to 170.
int EquipItemModel::UgCost() const {
    if (_ugCostCrystal)
        return Trunc((100.0f - TalentValue("tl-spirit-crystal")) * static_cast<float>(_ugCrystal) / 100.0f);
    return Trunc((100.0f - TalentValue("tl-village-gold")) * static_cast<float>(_ugGold) / 100.0f);
}

// The upgrade's gold price after the talent, divided by lv + 10: at level 10 a price of 4000
// without talent gives 400000 / 2000 = 200.
int EquipItemModel::ReCostGold() const {
    return Trunc((100.0f - TalentValue("tl-village-gold")) * static_cast<float>(_ugGold) /
                 static_cast<float>(SaturatingAdd(SaturatingMultiply(lv, 100), 1000)));
}

int EquipItemModel::ReCostCrystal() const {
    return Trunc((100.0f - TalentValue("tl-spirit-crystal")) * static_cast<float>(_ugCrystal) /
                 static_cast<float>(SaturatingAdd(SaturatingMultiply(lv, 80), 800)));
}

int EquipItemModel::LinkCost() const { return Trunc(std::sqrt(static_cast<float>(ReCostGold()))); }

// What reaches the hero.

std::optional<int> EquipItemModel::BonusFrom(const SpiritModel& spirit, int index) const {
    if (lv < EfUnlockLv(index)) return std::nullopt;
    const std::string typeName(EnumName(GetEfType(index)));
    // A third effect of an item skill type is matched with the spirit's ItemSkill effect instead
    // of its own name.
    const std::string wanted = index == 2 && IsItemSkill(typeName) ? "ItemSkill" : typeName;
    for (const auto& effect : spirit.EfsRef()) {
        // 25 percent of a value of 40 gives 10; 5 percent of 10 is cut to 0, which GainsFrom
        // counts as no gain.
        if (effect.type == wanted) return Trunc(effect.value * static_cast<float>(EfValue(index)) / 100.0f);
    }
    return std::nullopt;
}

bool EquipItemModel::GainsFrom(const SpiritModel& spirit) const {
    for (int k = 0; k < 3; ++k) {
        if (BonusFrom(spirit, k).value_or(0) > 0) return true;
    }
    return false;
}

std::array<float, 3> EquipItemModel::SpiritEquipEfs() const {
    std::array<float, 3> percent{};
    const SpiritModel* spirit = Spirit();
    if (!spirit) return percent;
    for (int i = 0; i < 3; ++i) {
        if (efs[i] == 0) continue;
        const std::string& itemTypeName = RowEfType(*itemData, i);
        const std::string wanted = i == 2 && IsItemSkill(itemTypeName) ? "ItemSkill" : itemTypeName;
        for (const auto& effect : spirit->Efs()) {
            if (effect.type == wanted) {
                percent[i] = effect.value;
                break;
            }
        }
    }
    return percent;
}

int EquipItemModel::SpiritValue(int index) const {
    return Trunc(SpiritEquipEfs()[index] * static_cast<float>(efs.at(index)) / 100.0f);
}

EquipItemModel::Efs EquipItemModel::Efs29() const {
    Efs all{};
    const std::array<float, 3> percent = SpiritEquipEfs();
    for (int i = 0; i < 3; ++i) {
        const int bonus = Trunc(percent[i] * static_cast<float>(efs[i]) / 100.0f);
        // A value of 40 with 25 percent goes in as 50, at the place of its effect type.
        all[static_cast<size_t>(_efTypes[i])] = SaturatingAdd(efs[i], bonus);
    }
    return all;
}

} // namespace Vellmor
