// The hero's talents, learned skills and equipment.

#include "combat/creatures/Hero.h"
#include "combat/skills/BaseSkill.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Calc.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"

namespace Vellmor::Core::Creatures {

using Managers::AnalyticsManager;

// Works through a cache that holds one level per talent, with its three effects filled in as they
// are first asked for. `isNext` asks for the level after the present one, which takes over the
// same entry; switching between the two works the value out again but never mixes them.
float Hero::GetTalentValue(std::string_view key, int efIndex, bool isNext) const {
    // The check has to come first, because efIndex - 1 is used below as an unchecked array index.
    if (efIndex < 1 || efIndex > 3) throw std::out_of_range(Format("没有找到天赋效果 {0}", efIndex));
    const int level = SaturatingAdd(GetTalentLv(key), isNext);
    // Combat reads talents dozens of times a hit, and a value depends on nothing but its level.
    auto known = talentValues.find(key);
    if (known == talentValues.end()) known = talentValues.emplace(key, TalentValues{level}).first;
    // A new level replaces the whole entry, which empties all three effects. Without this an
    // upgraded talent would go on giving its old values.
    if (known->second.level != level) known->second = {level};
    std::optional<float>& value = known->second.effects[efIndex - 1];
    if (!value) {
        const auto& row = GameManager::SkillTalentDataDict()[key];
        value = Calc::FloatAt(efIndex == 1 ? row.ef1 : efIndex == 2 ? row.ef2 : row.ef3, level);
    }
    return *value;
}

// Priced at the level already held, so this is the cost of the next one; at level 0 it is the cost
// of the first.
int Hero::GetTalentCost(std::string_view key) const {
    return MathHelper::NumberRounding(Calc::IntAt(GameManager::SkillTalentDataDict()[key].ugSoul, GetTalentLv(key)));
}

int Hero::GetTalentMaxLv(std::string_view key) const { return GameManager::SkillTalentDataDict()[key].maxLv; }

void Hero::UnlockTalent(std::string_view key) {
    // Setting 0 on a talent that is already there would wipe out its level, so a repeat throws.
    if (IsTalentUnlocked(key)) throw std::invalid_argument(Format("The talent {0} is already unlocked", key));
    _masteredTalents.Set(key, 0);
    AnalyticsManager::CustomEvent("unlock_talent", {{"name", key}});
}

void Hero::UpgradeTalentLv(std::string_view key) {
    // The cost depends on the level, so it is taken before the level goes up. The events come
    // last, when listeners can read both the new balance and the new talent value.
    const int cost = GetTalentCost(key);
    if (Soul < cost) return;
    ReduceSoul(cost, "升级天赋");
    _masteredTalents.Set(key, SaturatingAdd(GetTalentLv(key), 1));
    OnSoulReduce(cost);
    OnPowerUp();
}

// The same answer as a look into UnlockedSkills, without building it: every icon of the skill page asks this.
bool Hero::IsSkillUnlocked(std::string_view id) const {
    // UnlockedSkills holds only ids that have a row, so an unknown id counts as locked even under
    // CheatUnlockAll.
    if (!GameManager::SkillBattleDataDict().Contains(id)) return false;
    return *ScrollManager::CheatUnlockAll || !ScrollManager::lockedScrollSkills().Contains(id);
}

void Hero::UnlockSkill(std::string_view id, bool unlock) const {
    OrderedSet<std::string> unlocked = UnlockedSkills();
    if (unlock) {
        unlocked.Add(id);
    } else {
        unlocked.Remove(id);
    }
}

// Every battle skill but those of the scrolls not yet read, built afresh on each read.
OrderedSet<std::string> Hero::UnlockedSkills() const {
    const bool all = *ScrollManager::CheatUnlockAll;
    const OrderedSet<std::string> locked = all ? OrderedSet<std::string>{} : ScrollManager::lockedScrollSkills();
    OrderedSet<std::string> unlocked;
    for (const auto& row : GameManager::SkillBattleDataArray()) {
        if (!locked.Contains(row.key)) unlocked.Add(row.key);
    }
    return unlocked;
}

void Hero::MasterSkill(std::string_view id) {
    _masteredSkills.Add(id);
    AnalyticsManager::CustomEvent("master_skill", {{"name", id}});
}

void Hero::ConflictSkill(std::string_view id, bool conflict) {
    conflict ? _conflictedSkills.Add(id) : _conflictedSkills.Remove(id);
}

// With a base of 50, two learned nodes of 0.2 add 20 to `start`; with the default base of 1 the
// amounts are plain points. If no node is learned, `start` comes back unchanged.
float Hero::SumOverLearned(NodeTerms terms, float base, float start) const {
    for (const NodeTerm& term : terms) {
        if (IsSkillMastered(term.key)) start += term.amount * base;
    }
    return start;
}

// Null when the hero's node has no node of that name, so the result must be tested.
Modules::Skill::BaseSkill* Hero::GetBaseSkill(std::string_view id) const {
    const Node* child = GetNode().Find(id);
    return child ? child->Get<Modules::Skill::BaseSkill>() : nullptr;
}

// Reads the learned skills, so it must run after they change: Born calls it once they are cleared,
// and OnFirstFrame once Initialize has loaded them.
void Hero::SetMassForSkill() { GetNode().Need<RigidBody>().mass = IsSkillMastered("no-knock-back") ? 60 : 20; }

void Hero::EquipItem(EquipItemModel& model) {
    EquipManager::Equip(model);
    OnPowerUp();
}

void Hero::RefreshEquipment() {
    for (const ItemType slot : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory}) {
        const EquipItemModel* item = EquipManager::EquipedModel(slot);
        if (!item) {
            // An empty slot is written too, or the values of an item taken off would stay in the
            // stats.
            SetEquipment(slot, {}, std::nullopt);
        } else {
            SetEquipment(slot, item->Efs29(), SpecialEffect{item->Ef3Type(), item->Ef3Value()});
        }
    }
}

// The slot's number picks its array, so the enum must run weapon, armor, accessory from 0. The
// checked access throws for any other slot before the unchecked write to thirdEffects.
void Hero::SetEquipment(ItemType slot, const EffectValues& values, std::optional<SpecialEffect> thirdEffect) {
    const auto index = static_cast<size_t>(slot);
    *std::array{&ValueFromWeapon, &ValueFromArmor, &ValueFromAccessory}.at(index) = values;
    thirdEffects[index] = thirdEffect;
}

bool Hero::IsItemEquipped(ItemType itemType, EfType key) const {
    const auto index = static_cast<size_t>(itemType);
    // The order matters: the range is checked before the slot is read, and the slot must be filled
    // before its type is.
    return index < thirdEffects.size() && thirdEffects[index] && thirdEffects[index]->type == key;
}

// Throws when the slot is empty or out of range; SpecialValue asks IsItemEquipped first and gives
// none instead.
int Hero::GetEquippedItemEf3(ItemType itemType) const {
    return thirdEffects.at(static_cast<size_t>(itemType)).value().value;
}

std::optional<int> Hero::SpecialValue(ItemType itemType, EfType key) const {
    return IsItemEquipped(itemType, key) ? std::optional(GetEquippedItemEf3(itemType)) : std::nullopt;
}

} // namespace Vellmor::Core::Creatures
