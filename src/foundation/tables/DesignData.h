#pragma once

#include "foundation/tables/Config.h"

namespace Vellmor {

// The run's one copy of the tables, with their indexes. Game code reads it through `GameManager`.
class DesignData {
    template <class Row, class Key = std::string>
    using Dict = Spreadsheets::RowDict<Row, Key>;

    const std::unique_ptr<const Configs::Config> loaded;

public:
    // Loads on first use, and throws when the tables have a fault.
    static const DesignData& Get();

    DesignData();

    const Configs::Config& config = *loaded;
    const Dict<Spreadsheets::AreaData> area{config.area};
    const Dict<Spreadsheets::StageData> stage{config.stage};
    const Dict<Spreadsheets::MonsterData> monster{config.monster};
    const Dict<Spreadsheets::ItemData> item{config.item};
    const Dict<Spreadsheets::SkillBattleData> skillBattle{config.skillBattle};
    const Dict<Spreadsheets::SkillTalentData> skillTalent{config.skillTalent};
    const Dict<Spreadsheets::EfTypeData> efType{config.efType};
    const Dict<Spreadsheets::StatsData> stats{config.stats};
    const Dict<Spreadsheets::AchievementData> achievement{config.achievement};
    const Dict<Spreadsheets::LoginBonusData, int> loginBonus{config.loginBonus, &Spreadsheets::LoginBonusData::day};
    const Dict<Spreadsheets::InfoData> info{config.info};
    const Dict<Spreadsheets::SpiritDropData> spiritDrop{config.spiritDrop};
    const Dict<Spreadsheets::SpiritNameData, int> spiritName{config.spiritName};
    const Dict<Spreadsheets::SpiritStatusData> spiritStatus{config.spiritStatus};
    const Dict<Spreadsheets::UiTextData> uiText{config.uiText};
};

} // namespace Vellmor
