#pragma once

#include <memory>
#include <vector>

#include "engine/core/RunStatic.h"
#include "village/equipment/EquipItemModel.h"

namespace Vellmor {

// The one list of equipment models, one per weapon, armour and accessory row, and the questions the rest of the game
// asks about them. It keeps one equipped item per slot.
class EquipManager {
public:
    using ItemType = Spreadsheets::ItemType;
    using Models = std::vector<EquipItemModel*>;

    // Built on the first read, in table order; the models live for the run.
    static const Models& GetAll();
    static Models WeaponModels() { return OfType(ItemType::Weapon); }
    static Models ArmorModels() { return OfType(ItemType::Armor); }
    static Models AccessoryModels() { return OfType(ItemType::Accessory); }
    static Models OfType(ItemType type);

    // The first model of the slot marked equipped, or none.
    static EquipItemModel* EquipedWeapon() { return EquipedModel(ItemType::Weapon); }
    static EquipItemModel* EquipedArmor() { return EquipedModel(ItemType::Armor); }
    static EquipItemModel* EquipedAccessory() { return EquipedModel(ItemType::Accessory); }
    static EquipItemModel* EquipedModel(ItemType itemType);
    // Unequips and writes every item of the model's slot, the model itself included, then equips it.
    static void Equip(EquipItemModel& model);

    static int WeaponMaxLv() { return MaxLv(ItemType::Weapon); }
    static int ArmorMaxLv() { return MaxLv(ItemType::Armor); }
    static int AccessoryMaxLv() { return MaxLv(ItemType::Accessory); }
    static int MaxLv(ItemType type);

    // These complete the due upgrades they read on the way, up to the first item with something new.
    static bool HasWeaponSomethingNew() { return HasSomethingNew(ItemType::Weapon); }
    static bool HasArmorSomethingNew() { return HasSomethingNew(ItemType::Armor); }
    static bool HasAccessorySomethingNew() { return HasSomethingNew(ItemType::Accessory); }
    static bool HasSomethingNew(ItemType type);
    static bool HasUpdateWeapon() { return HasUpdate(ItemType::Weapon); }
    static bool HasUpdateArmor() { return HasUpdate(ItemType::Armor); }
    static bool HasUpdateAccess() { return HasUpdate(ItemType::Accessory); }
    static bool HasUpdate(ItemType type);

    static EquipManager& Instance();
    EquipItemModel* GetModels(std::string_view key) const;

    // Developer operations: over weapons, then accessories, then armour.
    static void UnlockAllItem();
    static void LvUpAllItem();
    static void MaxAllItem();

private:
    struct State {
        std::vector<std::unique_ptr<EquipItemModel>> owned;
        Models models;
        bool built = false;
    };
    static void ForDeveloper(void (EquipItemModel::*operation)());

    inline static RunStatic<State> state;
    inline static RunStatic<std::unique_ptr<EquipManager>> _instance;
};

} // namespace Vellmor
