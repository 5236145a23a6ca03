#pragma once

#include "foundation/Localize.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/Enums.h"

// clang-format off
namespace Vellmor::Spreadsheets {

// One node of the skill tree.
struct SkillBattleData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
        (Strings, link) // neighbouring nodes
        (IconSizeType, iconSizeType) (Ints, coordinate) (String, sprite)
        (String, preSkill)
        (int, power)
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

// One node of the talent tree.
struct SkillTalentData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
        (String, preTalent) (Strings, link) (int, preTalentLv)
        (IconSizeType, iconSizeType) (Ints, coordinate) (String, sprite)
        (int, defaultLv) (int, maxLv)
        (Formula, ef1) (Formula, ef2) (Formula, ef3)
        (Formula, ugSoul) // souls from level Lv to the next
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

// One ability that an awakening can offer.
struct AwakenData {
    VELLMOR_COLUMNS(
        (String, key) (String, name) (String, desc) (String, icon)
        (int, minLv) // of the hero
        (int, maxLv) // the least level limit
    )
};

// The name and description of one effect type.
struct EfTypeData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, nameSc) (String, nameTc) (String, nameJp) (String, nameEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
    )

    std::string Name() const { return Localize::Select(nameSc, nameTc, nameJp, nameEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

using SkillBattle = Table<SkillBattleData>;
using SkillTalent = Table<SkillTalentData>;
using Awaken = Table<AwakenData>;
using EfType = Table<EfTypeData>;

} // namespace Vellmor::Spreadsheets
// clang-format on
