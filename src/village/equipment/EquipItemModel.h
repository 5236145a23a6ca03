#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/tables/Enums.h"
#include "platform/Ordered.h"
#include "village/equipment/TimerItemModel.h"

namespace Vellmor::Spreadsheets {
struct ItemData;
}

namespace Vellmor {

class SpiritModel;

// One weapon, armour or accessory: a row of the item table with its level, its three effect values and the spirit
// bound to it. There is one model per row for the whole run (`EquipManager` builds them); each keeps its state as one
// record under its item key and writes that record whenever the stored state changes.
class EquipItemModel : public TimerItemModel {
public:
    using ItemType = Spreadsheets::ItemType;
    using EfType = Modules::Skill::EfType;
    using Efs = std::array<int, Modules::Skill::kEfTypeCount>;
    static constexpr std::string_view iconPathF = "UI/ItemIcon/{0}";
    // The effects that act in a fight rather than on a stat. A spirit's "ItemSkill" strengthens any of them.
    static constexpr std::array<EfType, 12> ItemSkillType{
        EfType::HuoYao,   EfType::DianXue, EfType::ShenTou, EfType::FuWen,     EfType::TuDu,     EfType::KangZhen,
        EfType::JianCi,   EfType::BaoHu,   EfType::ShouZHua, EfType::FanGuang, EfType::ZhuiZong, EfType::JiZhong};
    static bool IsItemSkill(std::string_view typeName);

    EquipItemModel() = default; // for typed reads of the save
    explicit EquipItemModel(const std::string& key);

    // The row.
    const Spreadsheets::ItemData& Row() const { return *itemData; }
    bool IsValid() const { return itemData != nullptr; }
    std::string NameSc() const;
    std::string NameTc() const;
    std::string NameJp() const;
    std::string NameEn() const;
    std::string DescSc() const;
    std::string DescTc() const;
    std::string DescJp() const;
    std::string DescEn() const;
    std::string Name() const; // in the current language
    int MaxLv() const;
    int Ef1UnlockLv() const;
    int Ef2UnlockLv() const;
    int Ef3UnlockLv() const;
    int EfUnlockLv(int index) const; // 0 to 2

    // The record and what follows from it.
    const std::string& Key() const { return key; }
    ItemType GetItemType() const { return itemType; }
    int Lv() const { return lv; }
    bool IsEquiped() const { return isEquiped; }
    const std::string& SpiritKey() const { return spiritKey; }
    int Ef1Value() const { return efs[0]; }
    int Ef2Value() const { return efs[1]; }
    int Ef3Value() const { return efs[2]; }
    int EfValue(int index) const { return efs.at(index); }
    EfType Ef1Type() const { return _efTypes[0]; }
    EfType Ef2Type() const { return _efTypes[1]; }
    EfType Ef3Type() const { return _efTypes[2]; }
    EfType GetEfType(int index) const { return _efTypes.at(index); }
    int Ef1Limit() const { return _efLimitMax[0]; }
    int Ef2Limit() const { return _efLimitMax[1]; }
    int Ef3Limit() const { return _efLimitMax[2]; }
    int EfLimit(int index) const { return _efLimitMax.at(index); }
    bool UgCostCrystal() const { return _ugCostCrystal; }
    int EfsRank() const { return _efsRank; }
    const OrderedMap<std::string, int>& PreItems() const { return _preItems; }

    int RemainTime() override;
    // A prerequisite whose stored level is below the one asked for. One without a record does not lock.
    bool IsLock() const override;
    Sprite Icon() const override;
    bool IsFirst() const override { return lv <= 0; }
    bool IsEquip() const override { return isEquiped; }

    // The bound spirit; none without one, or when it was released.
    SpiritModel* Spirit() const;
    std::string Ef3Info() const;
    std::string Ef3InfoLock() const;
    void UpdateLocalizeData();

    void Upgrade();
    void LvUp();
    void Save();
    void RefreshValueByLv();
    // The three limits at the next level; 0 where that effect is still locked.
    std::array<int, 3> UpgradeEfs() const;

    void ShowAds();
    void AdsUpgrade(const std::string& adScene);
    void ReduceUpgradeTime();

    bool CheckSomethingNew();
    void Equip();
    void Unequip();
    void ConnectSpirit(const std::string& spiritKey);
    void DisconnectSpirit();
    static std::string GetItemName(const std::string& key);

    void CheatUnlock();
    void CheatLvMax();

    // Effect values, rebuilds, the quality rank and the prices.
    void ReBuild(bool ef1Lock, bool ef2Lock, bool ef3Lock);
    void ReBuildCrystal(bool ef1Lock, bool ef2Lock, bool ef3Lock);
    void RefreshRank();
    void ReRare(bool isCrystal);
    int UgCost() const;
    int ReCostGold() const;
    int ReCostCrystal() const;
    int ReRareCostGold() const { return ReCostGold(); }
    int ReRareCostCrystal() const { return ReCostCrystal(); }
    // The link price of the village: the whole part of the square root of the gold rebuild price, in crystals.
    int LinkCost() const;

    // What the item gives the hero, by effect type, with its spirit's share.
    Efs Efs29() const;
    int Ef1SpiritValue() const { return SpiritValue(0); }
    int Ef2SpiritValue() const { return SpiritValue(1); }
    int Ef3SpiritValue() const { return SpiritValue(2); }
    int SpiritValue(int index) const;
    std::array<float, 3> SpiritEquipEfs() const;
    // What `spirit` would add to effect `index` once linked: nothing to an effect still locked or that it lacks.
    std::optional<int> BonusFrom(const SpiritModel& spirit, int index) const;
    // A link of `spirit` would add something to some effect.
    bool GainsFrom(const SpiritModel& spirit) const;

    template <class V>
    void Fields(V& v) {
        v("key", key)("itemType", itemType)("isEquiped", isEquiped)("lv", lv)("efs", efs)("spiritKey", spiritKey);
        v("isUpgrading", isUpgrading)("beginTime", beginTime)("someThingNew", someThingNew);
    }

    std::string key;
    ItemType itemType = ItemType::Weapon;
    bool isEquiped = false;
    int lv = 0;
    std::array<int, 3> efs{};
    std::string spiritKey;

    inline static StaticEvent<ItemType> OnLvUp, OnDevelop, OnRebuilds;

private:
    void RollNewEffects();
    void Rebuild(double firstFactor, double otherFactor, std::array<bool, 3> keep); // factors in double precision
    float TalentValue(std::string_view talent) const;

    const Spreadsheets::ItemData* itemData = nullptr;
    int _ugGold = 0;
    int _ugCrystal = 0;
    bool _ugCostCrystal = false;
    std::array<int, 3> _efLimitMax{};
    int _efsRank = 0;
    std::array<EfType, 3> _efTypes{};
    OrderedMap<std::string, int> _preItems;
    std::string _ef3Info;
};

} // namespace Vellmor
