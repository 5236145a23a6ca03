#pragma once

#include <array>
#include <optional>
#include <span>

#include "combat/creatures/Character.h"
#include "foundation/tables/Enums.h"
#include "platform/DateTime.h"
#include "platform/Ordered.h"

namespace Vellmor::Modules::Skill {
class BaseSkill;
}

namespace Vellmor {
class EquipItemModel;
}

namespace Vellmor::Core::Creatures {

// What one node of the skill tree adds to a formula once it is learned.
struct NodeTerm {
    std::string_view key;
    float amount;
};
using NodeTerms = std::span<const NodeTerm>;

// The one hero, who carries the player's progress. The code is spread by topic over HeroStats.cpp, HeroCurrencies.cpp,
// HeroSkills.cpp and HeroSave.cpp.
class Hero : public Character {
public:
    using EfType = Modules::Skill::EfType;
    using ItemType = Spreadsheets::ItemType;
    using EffectValues = std::array<int, Modules::Skill::kEfTypeCount>;
    struct SpecialEffect {
        EfType type;
        int value;
    };
    static constexpr int MaxWatchAdToGetLeafTimes = 3;

    // Empty until the game scene exists.
    static Ref<Hero> Instance() { return *instance; }

    // Stats are worked out afresh on every read.
    int Str() const;
    int Com() const;
    int Dex() const;
    int Int() const;
    int MaxHp() const override;
    int Atk() const;
    int Mag() const;
    int Def() const;
    int Mad() const;
    int Crt() const;
    int Amr() const;
    int Pen() const;
    int Hit() const override;
    int Avd() const override;
    int Res() const override;
    int HpRec() const override;
    int CdRed() const override; // tenths of a second
    int Power() const;
    bool IsLow() const { return HpShare() < 0.4f; }
    void FillHp() { SetHp(MaxHp()); }
    void ResetRandomPropertyRate();

    int GetExpNextLv() const;
    void AddExp(int value);
    void AddExpWithBuff(int value);
    void AddExpWithOfflineBuff(int value);
    int GetExpWithOfflineBuff(int value) const { return WithBonus("tl-offline", value); }

    // "WithBuff" adds a talent's share. A reason goes to analytics. Only gold has a floor: callers test the balance.
    void AddGold(int value);
    void ReduceGold(int value);
    void AddGoldWithBuff(int value);
    void AddGoldWithOfflineBuff(int value);
    int GetGoldWithBuff(int value) const { return WithBonus("tl-gold", value); }
    int GetGoldWithOfflineBuff(int value) const { return WithBonus("tl-offline", value); }

    void AddCrystal(int value, const std::string& reason);
    void ReduceCrystal(int value, const std::string& reason);
    void AddCrystalWithBuff(int value, const std::string& reason) { AddCrystal(GetCrystalWithBuff(value), reason); }
    void ReduceCrystalWithBuff(int value, const std::string& reason); // at the spirit talent's discount
    int GetCrystalWithBuff(int value) const { return WithBonus("tl-crystal", value); }

    void AddSoul(int value, const std::string& reason);
    void AddSoul(int value);
    void ReduceSoul(int value, const std::string& reason);
    void AddSoulWithBuff(int value, const std::string& reason);
    int GetSoulWithBuff(int value) const { return WithBonus("tl-soul", value); }
    static int CalSoul(int lv); // for reaching that level
    int CalSoulWithBuff(int lv) const { return GetSoulWithBuff(CalSoul(lv)); }
    int CalRebornSoulWithBuff() const;
    int GetSoulForReborn() const;
    int MinRebornLv() const;

    void AddLeaf(int value, const std::string& reason);
    void ReduceLeaf(int value, const std::string& reason);
    void AddLeafByTime();
    int GetNextLeafTime() const; // whole minutes; -1 before the clock is synchronised
    // The video claims of leaves left today; the count starts again on each new date.
    int GetWatchAdToGetLeafTimes();
    void ReduceWatchAdToGetLeafTimes();
    // Uses a claim of the date on which its video was offered: when the count has since started again for a later
    // date, that date's claims stay whole.
    void ReduceWatchAdToGetLeafTimes(DateTime offeredAt);

    void AddSkp(int value, const std::string& reason);
    void ReduceSkp(int value, const std::string& reason);

    float GetTalentValue(std::string_view key, int efIndex = 1, bool isNext = false) const;
    int GetTalentLv(std::string_view key) const { return _masteredTalents.Get(key); }
    bool IsTalentUnlocked(std::string_view key) const { return _masteredTalents.Contains(key); }
    bool IsTalentMastered(std::string_view key) const { return _masteredTalents.At(key) > 0; }
    int GetTalentCost(std::string_view key) const;
    int GetTalentMaxLv(std::string_view key) const;
    void UnlockTalent(std::string_view key);
    // Does nothing when the souls fall short. The skill page tests the highest level.
    void UpgradeTalentLv(std::string_view key);

    bool IsSkillMastered(std::string_view id) const { return _masteredSkills.Contains(id); }
    bool IsSkillConflicted(std::string_view id) const { return _conflictedSkills.Contains(id); }
    bool IsSkillUnlocked(std::string_view id) const;
    // Changes a freshly built unlocked set and keeps nothing: which skills are open is the scrolls' to decide, so
    // this asks of them only what they say already.
    void UnlockSkill(std::string_view id, bool unlock) const;
    void MasterSkill(std::string_view id);
    void ConflictSkill(std::string_view id, bool conflict);
    // `start` plus amount x `base` for each learned node, added up in order.
    float SumOverLearned(NodeTerms terms, float base = 1, float start = 0) const;
    Modules::Skill::BaseSkill* GetBaseSkill(std::string_view id) const;
    static std::vector<std::string_view> NodeKeysRead();
    void SetMassForSkill();

    // Equips it in its slot through the village, which unequips the others.
    void EquipItem(EquipItemModel& model);
    // Takes what the equipped items give, with their spirits; every frame.
    void RefreshEquipment();
    // What the item in a slot gives: its values by effect type, and its third effect on its own.
    void SetEquipment(ItemType slot, const EffectValues& values, std::optional<SpecialEffect> thirdEffect);
    bool IsItemEquipped(ItemType itemType, EfType key) const;
    int GetEquippedItemEf3(ItemType itemType) const;
    // The value of a special effect; none unless the slot's item has it.
    std::optional<int> SpecialValue(ItemType itemType, EfType key) const;

    // A new life, for a new game or a rebirth. Growth rates, currencies and talents stay.
    void Born();
    void Save();
    void Load();
    void SaveTempPropertiesForReborn();

    int Level = 0;
    int Exp = 0;
    int Skp = 0;
    int SkillPower = 0;
    int Gold = 0;
    int Crystal = 0;
    int Soul = 0;
    int Leaf = 0;
    float strRate = 1;
    float comRate = 1;
    float dexRate = 1;
    float intRate = 1;
    bool isAutoSkillMee1 = true;
    bool isAutoSkillMee2 = true;
    bool isAutoSkillBall1 = true;
    bool isAutoSkillBall2 = true;
    EffectValues ValueFromWeapon{};
    EffectValues ValueFromArmor{};
    EffectValues ValueFromAccessory{};
    OrderedMap<std::string, int> _masteredTalents;
    OrderedSet<std::string> _masteredSkills;
    OrderedSet<std::string> _conflictedSkills;
    bool isInitialized = false;

    inline static StaticEvent<> OnLevelUp, OnAddExp, OnPowerUp, OnHpChange;
    inline static StaticEvent<int> OnLevelUpInt, OnAddExpInt, OnGoldReduce, OnCrystalReduce, OnSoulReduce;
    // Raised with the value on every read of the stat.
    inline static StaticEvent<int> OnGetAtk, OnGetMag, OnGetDef, OnGetMad, OnGetCrt, OnGetAmr, OnGetPen, OnGetHit,
        OnGetAvd, OnGetRes, OnGetCdRed;

private:
    struct TalentValues {
        int level;
        std::array<std::optional<float>, 3> effects;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void DoDot() override;
    bool IsHero() const override { return true; }

    void Initialize();
    void MendImpossibleValues();
    template <class Visit>
    void ForEachSavedField(Visit visit);
    OrderedSet<std::string> UnlockedSkills() const;

    int TalentBonus(std::string_view talent, int amount) const;
    int WithBonus(std::string_view talent, int amount) const;
    int64_t FromEquipment(EfType type) const;
    int64_t FromNodes(NodeTerms terms, int base = 1) const;
    int64_t WhenLow(NodeTerms terms, int base = 1) const;
    int64_t Attribute(float rate, std::string_view talent, EfType type) const;
    int64_t With(std::string_view node, int64_t amount) const { return IsSkillMastered(node) ? amount : 0; }
    int64_t LastGasp() const;

    inline static RunStatic<Ref<Hero>> instance;

    std::array<std::optional<SpecialEffect>, 3> thirdEffects;
    mutable HashMap<std::string, TalentValues> talentValues;
    DateTime _getNextLeafDataTime;
    DateTime _checkResetWatchAdToGetLeafDataTime;
    int _watchAdToGetLeafTimes = 0;
    float _lastInterval = 0; // minutes between leaves, as last seen
};

} // namespace Vellmor::Core::Creatures
