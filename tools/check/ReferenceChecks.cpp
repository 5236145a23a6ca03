/*
 * Looks up every cell that refers to something else in the set of texts it may hold. Those sets
 * are built once from the key columns of the loaded tables or from fixed lists. Each table's rows
 * then go one at a time to the overload of Check for their row type, which tests the cells through
 * a small helper that knows the row's index and the table's report. A failed test adds a line and
 * the checking goes on, so one row can give several.
 */
#include "check/TableChecks.h"
#include "foundation/tables/TableReport.h"
#include "platform/Strings.h"

namespace Vellmor::Check {
namespace {

using namespace Spreadsheets;

// The texts that a column may hold, and what to call one of them in a message.
struct Vocabulary {
    // Completes the message "... is not ...", so it must read as a noun phrase, such as "a key of
    // Area.csv".
    std::string what;
    OrderedSet<std::string> words;
};

// Another column than `key` can be named by a member pointer, for tables that others refer to by a
// different field.
template <class Row>
Vocabulary KeysOf(std::string_view name, const Table<Row>& table, std::string Row::*column = &Row::key) {
    Vocabulary keys{Format("a key of {0}.csv", name)};
    for (const Row& row : table.dataArray) keys.words.Add(row.*column);
    return keys;
}

// The allowed words are also the message, so a fault lists what could have been written.
Vocabulary OneOf(const OrderedSet<std::string>& words) { return {"one of " + Join(words.Elements(), ", "), words}; }

// The checks of one row's cells.
struct Cells {
    const TableReport& report;
    // Counts from 0 in the table's data, not from its heading.
    size_t index;

    void Require(bool holds, std::string_view column, std::string_view fault) const {
        if (!holds) report.Add(index, column, fault);
    }
    void In(const Vocabulary& allowed, std::string_view column, const std::string& text) const {
        Require(allowed.words.Contains(text), column, Format("\"{0}\" is not {1}", text, allowed.what));
    }
    // Each unknown text is reported by itself, and an empty list passes.
    void In(const Vocabulary& allowed, std::string_view column, const Strings& texts) const {
        for (const std::string& text : texts) In(allowed, column, text);
    }
    // For references that a row may leave out. A plain In reports an empty cell, unless the empty
    // text is itself among the allowed words.
    void EmptyOrIn(const Vocabulary& allowed, std::string_view column, const std::string& text) const {
        if (!text.empty()) In(allowed, column, text);
    }
};

// One overload of Check for each row type with rules. The sets are members, so they are built once
// for all rows.
class References {
public:
    explicit References(const Configs::Config& checked) : config(checked) {}

    // Takes the row types that have no overload of their own, since a plain overload that fits
    // equally well wins over this template. A new table therefore compiles and passes unchecked
    // until it gets one.
    void Check(const auto&, const Cells&) const {}

    void Check(const MonsterData& row, const Cells& cells) const {
        cells.In(monsterTypes, "type", row.type);
        // The type is also part of a text key: "Plant" needs the row Book_Illustration_Plant in
        // UiText.
        cells.In(uiTexts, "type", "Book_Illustration_" + row.type);
    }

    void Check(const AreaData& row, const Cells& cells) const { cells.In(stages, "stages", row.stages); }

    // An awakening's name and description are text keys, shown in the player's language.
    void Check(const AwakenData& row, const Cells& cells) const {
        cells.In(uiTexts, "name", row.name);
        cells.In(uiTexts, "desc", row.desc);
    }

    void Check(const StageData& row, const Cells& cells) const {
        const Strings parts = Split(row.key, '_');
        // The size is tested first, so the second part is read only if there is one. A key like
        // "x_12" passes, while "x" and "x_1_2" do not.
        cells.Require(parts.size() == 2 && ParseInt(parts[1]), "key", "the key is not <area>_<number>");
        cells.In(areas, "key", parts[0]);
        cells.In(stages, "preStage", row.preStage);
        cells.In(stages, "unlockStage", row.unlockStage);
        CheckGroup(cells, "monsterGroup1", row.monsterGroup1);
        CheckGroup(cells, "monsterGroup2", row.monsterGroup2);
        CheckGroup(cells, "monsterGroup3", row.monsterGroup3);
        CheckGroup(cells, "monsterGroup4", row.monsterGroup4);
        CheckGroup(cells, "bossGroup", row.bossGroup);
    }

    void Check(const ExceptionStageData& row, const Cells& cells) const {
        cells.In(areas, "belongArea", row.belongArea);
        cells.Require(HasLevel(row.exceptionStageKey, 1), "exceptionStageKey",
                      "ExceptionLevel.csv has no level 1 of it");
    }

    void Check(const ExceptionLevelData& row, const Cells& cells) const {
        cells.In(rifts, "key", row.key);
        // Looking one level back is enough, as every row is checked: level 3 asks for level 2,
        // whose own row asks for level 1. A level of 0 or less fails both sides.
        cells.Require(row.level == 1 || (row.level > 1 && HasLevel(row.key, row.level - 1)), "level",
                      "the level before it is missing");
        // A row that drops no spirits may leave the name empty, but a name that is given must
        // exist even when the number is 0.
        if (row.spiritNum > 0 || !row.spiritDrop.empty()) cells.In(spiritDrops, "spiritDrop", row.spiritDrop);
        CheckGroup(cells, "monster", row.monster);
    }

    void Check(const SkillBattleData& row, const Cells& cells) const {
        CheckTreeNode(row, cells, skills);
        cells.EmptyOrIn(skills, "preSkill", row.preSkill);
    }

    void Check(const SkillTalentData& row, const Cells& cells) const {
        CheckTreeNode(row, cells, talents);
        cells.EmptyOrIn(talents, "preTalent", row.preTalent);
    }

    void Check(const ItemData& row, const Cells& cells) const {
        cells.EmptyOrIn(items, "preItem1", row.preItem1);
        cells.EmptyOrIn(items, "preItem2", row.preItem2);
        // The stage and the skill are looked up for scrolls only. Other items may hold anything in
        // these two columns.
        if (row.itemType == ItemType::Scroll) {
            cells.In(stages, "preStage", row.preStage);
            cells.In(skills, "scroll", row.scroll);
        }
        if (!row.IsEquipment()) return;
        // Equipment must fill all three effect columns, since an empty name is looked up like any
        // other.
        for (const auto& [column, name] :
             {std::pair("ef1Type", row.ef1Type), {"ef2Type", row.ef2Type}, {"ef3Type", row.ef3Type}}) {
            // The name must be known twice: to the code's enum, and as a row of the EfType table.
            // Either can lack a name that the other has.
            cells.Require(ParseEnum<Modules::Skill::EfType>(name).has_value(), column, "no such effect type");
            cells.In(efTypes, column, name);
        }
    }

    void Check(const ShopMasterData& row, const Cells& cells) const {
        cells.In(OneOf({"Idle", "UpgradeOrUnlock"}), "action", row.action);
    }

    void Check(const SpiritDropData& row, const Cells& cells) const {
        // The part before the first "-" names the area, and the rest of the key is not checked.
        cells.In(areas, "key", Split(row.key, '-')[0]);
        // The names here are the first half of the SpiritStatus keys, so they must match that
        // table's spelling. The column of "Int" has a longer field name.
        const std::pair<const char*, int> types[] = {{"Atk", row.atk},
                                                     {"Def", row.def},
                                                     {"Mag", row.mag},
                                                     {"Mad", row.mad},
                                                     {"Crt", row.crt},
                                                     {"Amr", row.amr},
                                                     {"Pen", row.pen},
                                                     {"Hit", row.hit},
                                                     {"Avd", row.avd},
                                                     {"Res", row.res},
                                                     {"Hp", row.hp},
                                                     {"Str", row.str},
                                                     {"HpRec", row.hprec},
                                                     {"CdRed", row.cdred},
                                                     {"Com", row.com},
                                                     {"Dex", row.dex},
                                                     {"Int", row.intelligence},
                                                     {"ItemSkill", row.itemskill}};
        const std::pair<const char*, int> ranks[] = {{"S", row.rankS}, {"A", row.rankA}, {"B", row.rankB},
                                                     {"C", row.rankC}, {"D", row.rankD}, {"E", row.rankE}};
        int drawable = 0;
        for (const auto& [type, typeWeight] : types) {
            // A type without weight asks for no status rows, and it does not count towards the
            // types that can be drawn.
            if (typeWeight <= 0) continue;
            ++drawable;
            for (const auto& [rank, rankWeight] : ranks) {
                // Every pair of weighted type and weighted rank needs its row: with weights on
                // atk, hp and rankS alone, these are Atk-S and Hp-S.
                if (rankWeight > 0) cells.In(spiritStatuses, Format("rank{0}", rank), Format("{0}-{1}", type, rank));
            }
        }
        // The highest status count with a weight. With status3 at 0 and status2 at 20 it is 2, so
        // at least two types need a weight. With neither set it is 1.
        const int most = row.status3 > 0 ? 3 : row.status2 > 0 ? 2 : 1;
        cells.Require(drawable >= most, Format("status{0}", most), "too few status types have a weight");
    }

    void Check(const SpiritNameData& row, const Cells& cells) const {
        cells.Require(row.key == static_cast<int>(cells.index) + 1, "key", "the keys must count up from 1");
        // The first row is compared with 1 and each later one with the row above it, so the types
        // may never go down: 1, 1, 2, 3 passes, while 1, 2, 1 is reported at its third row.
        const int before = cells.index == 0 ? 1 : config.spiritName.dataArray[cells.index - 1].type;
        cells.Require(row.type >= before && row.type <= 3, "type", "the types must run 1, 2, 3 in groups");
    }

    void Check(const SpiritStatusData& row, const Cells& cells) const {
        cells.In(efTypes, "type", row.type);
        // A set of one word: the key has to be the type and rank of its own row, joined as the
        // check of SpiritDrop joins them.
        cells.In(OneOf({Format("{0}-{1}", row.type, EnumName(row.rank))}), "key", row.key);
    }

    void Check(const AchievementData& row, const Cells& cells) const {
        cells.In(countings, "calculationType", row.calculationType);
        // Goals and rewards are paired by position, so the lists must be equally long, and at
        // least one pair is needed.
        cells.Require(!row.goal.empty() && row.goal.size() == row.reward.size(), "reward",
                      "each goal needs one reward");
        // The placeholder in the description tells what the target is. Only the Simplified Chinese
        // text is looked at.
        if (Contains(row.descSc, "{area}")) {
            cells.In(areas, "target", row.target);
        } else if (Contains(row.descSc, "{EnemyKey}")) {
            cells.In(monsters, "target", row.target);
        } else if (!monsterTypes.words.Contains(row.target) && !areas.words.Contains(row.target)) {
            // Without a placeholder the target may be a monster type, an area, a monster or empty.
            // This last lookup also writes the message if none of them fits.
            cells.EmptyOrIn(monsters, "target", row.target);
        }
    }

    void Check(const StatsData& row, const Cells& cells) const { cells.In(countings, "type", row.type); }

    void Check(const DiaryData& row, const Cells& cells) const {
        cells.EmptyOrIn(stages, "clearstageid", row.clearstageid);
    }

    void Check(const LoginBonusData& row, const Cells& cells) const {
        cells.In(OneOf({"gold", "crystal", "soul"}), "res", row.res);
        cells.Require(row.day >= 1 && row.day <= kLoginDays, "day", "the calendar has 28 days");
        // Concerns the whole table, so it hangs on the first row and is reported once at most.
        if (cells.index == 0)
            cells.Require(config.loginBonus.dataArray.size() >= kLoginDays, "day", "days are missing");
    }

    void Check(const PayPackData& row, const Cells& cells) const {
        if (row.packtype == PackType::SalePack) {
            const size_t split = row.subkey.find('_');
            // Only the part after the first "_" must be a number: "x_3" passes, "x3" and "x_" do
            // not.
            const bool numbered = split != std::string::npos && ParseInt(row.subkey.substr(split + 1)).has_value();
            cells.Require(numbered, "subkey", "a sale pack is named by a group, \"_\" and a number");
        }
        cells.Require(row.price > 0, "price", "a pack has a price");
        // What follows counts over the whole table, so the first row alone goes on.
        if (cells.index != 0) return;
        const auto count = [&](PackType type) {
            return std::ranges::count(config.payPack.dataArray, type, &PayPackData::packtype);
        };
        cells.Require(count(PackType::Vip) == 2, "packtype", "there are two monthly cards, the left and the right");
        cells.Require(count(PackType::FirstPay) <= 1, "packtype", "there is one first-purchase pack at most");
    }

    void Check(const StoryData& row, const Cells& cells) const {
        // Compares by the order of the enum: every trigger up to and including StageClear takes a
        // stage as its value. A trigger inserted before it falls under this rule too.
        if (row.trigger <= Trigger::StageClear) cells.In(stages, "triggerValue", row.triggerValue);
        // The text "a" is passed over as a value that names no story. An empty cell is looked up
        // and reported.
        if (row.nextStory != "a") cells.In(stories, "nextStory", row.nextStory);
    }

    void Check(const TutorialsInfoData& row, const Cells& cells) const {
        cells.In(OneOf({"0", "1", "2", "3"}), "logdir", ToText(row.logdir));
    }

private:
    static constexpr int kLoginDays = 28;

    // The group is one flat list, read three entries at a time. An empty group passes here, and a
    // stage without bosses is reported by the asset checks.
    void CheckGroup(const Cells& cells, std::string_view column, const Strings& group) const {
        cells.Require(group.size() % 3 == 0, column, "a group is triples of monster, count and delay");
        // The bound keeps an incomplete last triple from being read: of 7 entries, those at 0 and
        // 3 start a triple, and the seventh is left to the size test above.
        for (size_t i = 0; i + 2 < group.size(); i += 3) {
            cells.In(monsters, column, group[i]);
            cells.Require(ParseInt(group[i + 1]) && ParseInt(group[i + 2]), column,
                          "count and delay are whole numbers");
        }
    }

    // Shared by both trees, with the caller giving the keys of its own. The link is required,
    // unlike the skill or talent before it.
    static void CheckTreeNode(const auto& row, const Cells& cells, const Vocabulary& nodes) {
        cells.In(nodes, "link", row.link);
        cells.Require(row.coordinate.size() == 2, "coordinate", "a position is x,y");
    }

    bool HasLevel(const std::string& key, int level) const {
        return std::ranges::any_of(config.exceptionLevel.dataArray,
                                   [&](const auto& row) { return row.key == key && row.level == level; });
    }

    // Must stay above the sets: members are initialised in the order of their declaration, and the
    // sets read their tables through it.
    const Configs::Config& config;
    const Vocabulary areas = KeysOf("Area", config.area);
    const Vocabulary stages = KeysOf("Stage", config.stage);
    const Vocabulary monsters = KeysOf("Monster", config.monster);
    // Levels refer to a rift by this column, not by the table's `key`.
    const Vocabulary rifts = KeysOf("ExceptionStage", config.exceptionStage, &ExceptionStageData::exceptionStageKey);
    const Vocabulary skills = KeysOf("SkillBattle", config.skillBattle);
    const Vocabulary talents = KeysOf("SkillTalent", config.skillTalent);
    const Vocabulary efTypes = KeysOf("EfType", config.efType);
    const Vocabulary items = KeysOf("Item", config.item);
    const Vocabulary spiritDrops = KeysOf("SpiritDrop", config.spiritDrop);
    const Vocabulary spiritStatuses = KeysOf("SpiritStatus", config.spiritStatus);
    const Vocabulary stories = KeysOf("Story", config.story);
    const Vocabulary uiTexts = KeysOf("UiText", config.uiText);
    const Vocabulary monsterTypes = OneOf({"Plant", "Animal", "Matter", "Supernatural", "Humanoid"});
    const Vocabulary countings = OneOf({"GrandTotal", "Biggest"});
};

} // namespace

void CheckReferences(const Configs::Config& config, std::vector<std::string>& problems) {
    // Made once, outside the loop over the tables, because building it reads every key column.
    const References references(config);
    Configs::Config::ForEachTable(config, [&](std::string_view name, const auto& table) {
        const TableReport report{name, problems, &table.places};
        // The braces build the row's Cells for this one call, which borrows the report of the
        // table at hand.
        for (size_t i = 0; i < table.dataArray.size(); ++i) references.Check(table.dataArray[i], {report, i});
    });
}

} // namespace Vellmor::Check
