#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/RewardTables.h"
#include "foundation/tables/SkillTables.h"
#include "foundation/tables/StageTables.h"
#include "foundation/tables/TextTables.h"
#include "foundation/tables/VillageTables.h"

namespace Vellmor::Configs {

// The game's design data: the resource paths of content/resources/Config.json and every table. A run loads it once
// and never changes it, so references to its rows stay good.
struct Config {
    // Throws std::runtime_error, naming file, row and column, when anything is missing or malformed.
    static std::unique_ptr<const Config> Load(const std::string& contentFolder);
    // Loads what it can and adds a line to `problems` for each fault.
    static std::unique_ptr<const Config> Load(const std::string& contentFolder, std::vector<std::string>& problems);

    // clang-format off
    VELLMOR_COLUMNS(
        (std::string, itemIconPath) (std::string, skillIconPath) (std::string, achievementIconPath)
        (std::string, sourceIconPath) // currency icons
        (std::string, loopStagePath) (std::string, exStagePath) (std::string, monsterPath)
        (std::string, achievementInfo) (std::string, infoWnd) (std::string, exStagePrefab) // templates
        (std::string, rootOfStageObjects) // the scene node under which stages and monsters are created
    )
    // clang-format on

    Spreadsheets::Monster monster;
    Spreadsheets::Area area;
    Spreadsheets::Stage stage;
    Spreadsheets::ExceptionStage exceptionStage;
    Spreadsheets::ExceptionLevel exceptionLevel;
    Spreadsheets::SkillBattle skillBattle;
    Spreadsheets::SkillTalent skillTalent;
    Spreadsheets::Awaken awaken;
    Spreadsheets::EfType efType;
    Spreadsheets::Item item;
    Spreadsheets::ShopMaster shopMaster;
    Spreadsheets::SpiritDrop spiritDrop;
    Spreadsheets::SpiritName spiritName;
    Spreadsheets::SpiritStatus spiritStatus;
    Spreadsheets::Achievement achievement;
    Spreadsheets::Stats stats;
    Spreadsheets::Diary diary;
    Spreadsheets::LoginBonus loginBonus;
    Spreadsheets::PayPack payPack;
    Spreadsheets::Story story;
    Spreadsheets::TutorialsInfo tutorialsInfo;
    Spreadsheets::Info info;
    Spreadsheets::UiText uiText;

    // Calls visit(name, table) for every table of a Config, const or not.
    template <class Self, class Visit>
    static void ForEachTable(Self& config, Visit visit) {
        visit("Monster", config.monster);
        visit("Area", config.area);
        visit("Stage", config.stage);
        visit("ExceptionStage", config.exceptionStage);
        visit("ExceptionLevel", config.exceptionLevel);
        visit("SkillBattle", config.skillBattle);
        visit("SkillTalent", config.skillTalent);
        visit("Awaken", config.awaken);
        visit("EfType", config.efType);
        visit("Item", config.item);
        visit("ShopMaster", config.shopMaster);
        visit("SpiritDrop", config.spiritDrop);
        visit("SpiritName", config.spiritName);
        visit("SpiritStatus", config.spiritStatus);
        visit("Achievement", config.achievement);
        visit("Stats", config.stats);
        visit("Diary", config.diary);
        visit("LoginBonus", config.loginBonus);
        visit("PayPack", config.payPack);
        visit("Story", config.story);
        visit("TutorialsInfo", config.tutorialsInfo);
        visit("Info", config.info);
        visit("UiText", config.uiText);
    }
};

} // namespace Vellmor::Configs
