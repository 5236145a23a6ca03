#pragma once

#include "foundation/Localize.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/Enums.h"

// clang-format off
namespace Vellmor::Spreadsheets {

// One piece of equipment or one scroll. Equipment formulas may also name "Ef1UnlockLv" to "Ef3UnlockLv"; a scroll has
// plain numbers in their place.
struct ItemData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (ItemType, itemType)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
        (int, maxLv)
        (Formula, ugGold) (Formula, ugCrystal)
        (Formula, ugTime) // minutes
        (String, ef1Type) (int, ef1UnlockLv) (Formula, ef1Limit)
        (String, ef2Type) (int, ef2UnlockLv) (Formula, ef2Limit)
        (String, ef3Type) (int, ef3UnlockLv) (Formula, ef3Limit)
        (String, preItem1) (int, preItem1Lv) (String, preItem2) (int, preItem2Lv)
        (String, preStage) (String, scroll) // scrolls: the stage to clear first, and the skill taught
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
    bool IsEquipment() const { return itemType <= ItemType::Accessory; }
};

// One line of the shopkeeper.
struct ShopMasterData {
    VELLMOR_COLUMNS(
        (String, key) (ItemType, itemType)
        (String, action) // Idle or UpgradeOrUnlock
        (String, sc) (String, tc) (String, jp) (String, en)
    )

    std::string Text() const { return Localize::Select(sc, tc, jp, en); }
};

// The weights by which a spirit is made, keyed "<area>-<suffix>".
struct SpiritDropData {
    VELLMOR_COLUMNS(
        (String, key)
        (int, minLv) (int, maxLv)
        (int, status3) (int, status2) (int, status1) // how many statuses
        (int, rankS) (int, rankA) (int, rankB) (int, rankC) (int, rankD) (int, rankE)
        (int, atk) (int, def) (int, mag) (int, mad) (int, crt) (int, amr) (int, pen) (int, hit) (int, avd) (int, res)
        (int, hprec) (int, cdred) (int, hp) (int, str) (int, intelligence) (int, com) (int, dex) (int, itemskill)
    )
};

// One part of a spirit's name.
struct SpiritNameData {
    VELLMOR_COLUMNS(
        (int, key)
        (int, type) // 1 first, 2 middle, 3 last
        (String, sc) (String, tc) (String, jp) (String, en)
    )

    std::string Text() const { return Localize::Select(sc, tc, jp, en); }
};

// One spirit status, keyed "<type>-<rank>".
struct SpiritStatusData {
    VELLMOR_COLUMNS(
        (String, key) (String, type) (Rank, rank) (Formula, status) (int, basicExp)
    )
};

using Item = Table<ItemData>;
using ShopMaster = Table<ShopMasterData>;
using SpiritDrop = Table<SpiritDropData>;
using SpiritName = Table<SpiritNameData>;
using SpiritStatus = Table<SpiritStatusData>;

} // namespace Vellmor::Spreadsheets
// clang-format on
