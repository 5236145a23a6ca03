#pragma once

#include "foundation/Localize.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/Enums.h"

// clang-format off
namespace Vellmor::Spreadsheets {

// One achievement, with a goal and a reward for each tier.
struct AchievementData {
    VELLMOR_COLUMNS(
        (String, key) (AchievementType, achievementType)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
        (String, calculationType) // GrandTotal or Biggest
        (Ints, goal) (String, rewardType) (Ints, reward)
        (String, target) // a monster key, a monster type or an area key
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

// One play statistic.
struct StatsData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, sc) (String, tc) (String, jp) (String, en)
        (String, type) // GrandTotal or Biggest
    )

    std::string Name() const { return Localize::Select(sc, tc, jp, en); }
};

// One diary entry.
struct DiaryData {
    VELLMOR_COLUMNS(
        (String, id) (String, title)
        (String, sc) (String, tc) (String, jp) (String, en)
        (String, clearstageid) // empty: dated by the start of the game
    )

    std::string Text() const { return Localize::Select(sc, tc, jp, en); }
};

// One day of the login calendar.
struct LoginBonusData {
    VELLMOR_COLUMNS(
        (int, day)
        (String, res) // gold, crystal or soul
        (int, amount)
    )
};

// One paid pack.
struct PayPackData {
    VELLMOR_COLUMNS(
        (PackType, packtype) (String, subkey) (Strings, textarray)
        (int, gold) (int, soul) (int, crystal) (int, leave) (int, stayskill) (int, spirit)
        (int, offlineexp) (int, offlinegold) // percent
        (int, adgold) // more money-tree collections a day
        (int, price)
    )

    std::string Key() const { return std::string(EnumName(packtype)) + "/" + subkey; }
};

using Achievement = Table<AchievementData>;
using Stats = Table<StatsData>;
using Diary = Table<DiaryData>;
using LoginBonus = Table<LoginBonusData>;
using PayPack = Table<PayPackData>;

} // namespace Vellmor::Spreadsheets
// clang-format on
