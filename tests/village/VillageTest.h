#pragma once

#include "combat/creatures/Hero.h"
#include "foundation/save/UserData.h"
#include "support/GameTest.h"
#include "support/ScriptedRandom.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {

using Core::Creatures::Hero;
using Modules::Skill::EfType;
using Spreadsheets::ItemType;

// A started game, the hero with no currency and no talent.
class VillageTest : public GameTest {
protected:
    VillageTest() { StartNewGame(); }

    static Hero& hero() { return *Hero::Instance(); }
    static EquipItemModel& Item(std::string_view key) { return *EquipManager::Instance().GetModels(key); }

    // Sets the level and values as a stored record would, and works out the rest again.
    static EquipItemModel& ItemAt(std::string_view key, int lv, std::array<int, 3> efs = {}) {
        EquipItemModel& item = Item(key);
        item.lv = lv;
        item.efs = efs;
        item.RefreshValueByLv();
        return item;
    }

    // An owned spirit read from a record of these fields.
    static SpiritModel& OwnSpirit(const std::string& key, int lv, std::vector<std::string> status, int exp = 0) {
        UserData::data().Save("Spirit/" + key, Value::Object{{"lv", lv}, {"exp", exp}, {"iconId", "Spirit-A1-1"},
                                                              {"name", "Test"}, {"status", ToValue(status)}});
        auto spirit = std::make_shared<SpiritModel>();
        spirit->Load("Spirit/" + key);
        SpiritsController::models().push_back(spirit);
        return *spirit;
    }
};

} // namespace Vellmor::Testing
