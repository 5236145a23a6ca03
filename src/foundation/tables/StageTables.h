#pragma once

#include "foundation/Localize.h"
#include "foundation/tables/Columns.h"

// clang-format off
namespace Vellmor::Spreadsheets {

// One kind of monster; its template has the key's name.
struct MonsterData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, storySc) (String, storyTc) (String, storyJp) (String, storyEn)
        (String, type) // Plant, Animal, Matter, Supernatural or Humanoid
        (int, power) (int, searchPoint) (int, exp) (int, gold) (int, coin)
        (float, speed)
        (int, maxHp) (int, atk) (int, mag) (int, def) (int, mad) (int, crt) (int, amr) (int, pen) (int, hit)
        (int, avd) (int, res)
        (float, cd) // seconds
        (int, hpRec) (int, hpRecInterval) (int, takeHp) (int, dotAtk) (int, dizzyProbability) (int, dizzyDuration)
        (int, hurtReturn) (int, attackNum)
        (bool, hpCannotTaken) (bool, isDirect)
        (int, knockBackForceX) (int, knockBackForceY) (int, ballAvoid)
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Story() const { return Localize::Select(storySc, storyTc, storyJp, storyEn); }
};

// One region of the map.
struct AreaData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
        (Strings, stages) // in map order
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

// One looping stage, keyed "<area>_<number>". A monster group is triples of monster key, count and delay in seconds.
struct StageData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, sc) (String, tc) (String, jp) (String, en)
        (Strings, preStage) (Strings, unlockStage)
        (int, power) (int, soul)
        (Strings, monsterGroup1) (float, monsterGroup1Probability)
        (Strings, monsterGroup2) (float, monsterGroup2Probability)
        (Strings, monsterGroup3) (float, monsterGroup3Probability)
        (Strings, monsterGroup4) (float, monsterGroup4Probability)
        (Strings, bossGroup)
    )

    std::string Name() const { return Localize::Select(sc, tc, jp, en); }
};

// One rift. An area's rows are used in the order of the sheet.
struct ExceptionStageData {
    VELLMOR_COLUMNS(
        (String, belongArea) (String, exceptionStageKey) (String, exceptionStageName)
        (int, duration) // hours on the map
    )
};

// One level of a rift: its cost, its rewards, its monsters and what is added to their stats.
struct ExceptionLevelData {
    VELLMOR_COLUMNS(
        (String, key) (int, level)
        (int, cost) // leaves
        (int, crystal) (int, gold) (int, soul) (int, spiritNum)
        (String, spiritDrop) (String, area)
        (float, minOfSuccess) (float, maxOfSuccess) (float, minOfFailure) (float, maxOfFailure)
        (Strings, monster)
        (int, maxHp) (int, atk) (int, mag) (int, def) (int, mad) (int, crt) (int, amr) (int, pen) (int, hit)
        (int, avd) (int, res)
        (int, hpRec) (int, takeHp) (int, dotAtk) (int, dizzyProbability) (int, dizzyDuration) (int, hurtReturn)
        (int, atkPerSecond) (int, magPerSecond) (int, defPerSecond) (int, madPerSecond) (int, crtPerSecond)
        (int, amrPerSecond) (int, penPerSecond) (int, hitPerSecond) (int, avdPerSecond) (int, resPerSecond)
    )
};

using Monster = Table<MonsterData>;
using Area = Table<AreaData>;
using Stage = Table<StageData>;
using ExceptionStage = Table<ExceptionStageData>;
using ExceptionLevel = Table<ExceptionLevelData>;

} // namespace Vellmor::Spreadsheets
// clang-format on
