/*
 * Builds the equipment models once from the item table and answers slot questions by walking that
 * one list. The slot lookups, the equip step and the developer operations reach GetAll directly or
 * through OfType, so whichever runs first triggers the build. Equipped flags and levels live in
 * the models and nothing is cached here, so an answer reflects their current fields.
 */
#include "village/equipment/EquipManager.h"

#include "foundation/boot/GameManager.h"

namespace Vellmor {

const EquipManager::Models& EquipManager::GetAll() {
    State& s = *state;
    if (s.built) return s.models;
    // Set before the loop, so a GetAll reached while the models are being built returns the
    // partial list instead of starting a second build.
    s.built = true;
    for (const auto& row : GameManager::ItemsDataArray()) {
        if (!row.IsEquipment()) continue;
        auto& model = *s.owned.emplace_back(std::make_unique<EquipItemModel>(row.key));
        // The raw pointer stays valid as `owned` grows, since only the unique_ptrs move, not the
        // models.
        s.models.push_back(&model);
    }
    return s.models;
}

EquipManager::Models EquipManager::OfType(ItemType type) {
    Models slot;
    for (EquipItemModel* model : GetAll()) {
        if (model->itemType == type) slot.push_back(model);
    }
    return slot;
}

EquipItemModel* EquipManager::EquipedModel(ItemType itemType) {
    if (itemType > ItemType::Accessory) return nullptr;
    for (EquipItemModel* model : GetAll()) {
        if (model->itemType == itemType && model->isEquiped) return model;
    }
    return nullptr;
}

void EquipManager::Equip(EquipItemModel& model) {
    if (model.itemType > ItemType::Accessory) return;
    // The loop also clears `model`, so its own Equip must come last; in the other order the slot
    // would end up empty.
    for (EquipItemModel* other : OfType(model.itemType)) other->Unequip();
    model.Equip();
}

int EquipManager::MaxLv(ItemType type) {
    int highest = 0;
    for (const EquipItemModel* model : OfType(type)) highest = std::max(highest, model->lv);
    return highest;
}

bool EquipManager::HasSomethingNew(ItemType type) {
    for (EquipItemModel* model : GetAll()) {
        if (model->itemType == type && model->CheckSomethingNew()) return true;
    }
    return false;
}

bool EquipManager::HasUpdate(ItemType type) {
    for (const EquipItemModel* model : GetAll()) {
        if (model->itemType == type && model->isUpgrading) return true;
    }
    return false;
}

EquipManager& EquipManager::Instance() {
    if (!*_instance) *_instance = std::make_unique<EquipManager>();
    return **_instance;
}

EquipItemModel* EquipManager::GetModels(std::string_view key) const {
    // A linear search by exact key; null when no equipment row has it.
    for (EquipItemModel* model : GetAll()) {
        if (model->key == key) return model;
    }
    return nullptr;
}

void EquipManager::ForDeveloper(void (EquipItemModel::*operation)()) {
    for (const ItemType type : {ItemType::Weapon, ItemType::Accessory, ItemType::Armor}) {
        for (EquipItemModel* model : OfType(type)) (model->*operation)();
    }
}

void EquipManager::UnlockAllItem() { ForDeveloper(&EquipItemModel::CheatUnlock); }
void EquipManager::LvUpAllItem() { ForDeveloper(&EquipItemModel::LvUp); }
void EquipManager::MaxAllItem() { ForDeveloper(&EquipItemModel::CheatLvMax); }

} // namespace Vellmor
