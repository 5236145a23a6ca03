/*
 * Small table folders are written to disk and loaded as a whole, to check both the typed rows and
 * the refusals. SmallContent gathers the tables, from whole files or single rows, and Config::Load
 * then reads its folder. A faulty folder has to end in a std::runtime_error whose text names the
 * file and, where they apply, the row and the column. Rows are counted with the header as row 1.
 */
#include <gmock/gmock.h>

#include "support/SmallContent.h"

namespace Vellmor {
namespace {

using Configs::Config;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::SmallContent;

void ExpectRefusal(const SmallContent& content, const std::string& message) {
    EXPECT_THAT([&] { Config::Load(content.Path()); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST(Tables, CellsAreReadByTheirColumnsNameAndType) {
    SmallContent content;
    // The header has another order than the row's fields and a "notes" column that the row lacks:
    // cells are found by name, and the extra one is dropped.
    content.Put("tables/LoginBonus.csv", "amount,notes,res,day\n500,generous,gold,7\n");
    content.AddRow("Monster", {{"key", "m"}, {"cd", "2.5"}, {"isDirect", "TRUE"}});
    content.AddRow("PayPack", {{"packtype", "SalePack"}, {"subkey", "a_2"}, {"textarray", "x, y"}});
    const auto config = Config::Load(content.Path());
    EXPECT_EQ(ToJson(config->loginBonus.dataArray), R"([{"day":7,"res":"gold","amount":500}])");
    EXPECT_EQ(config->monster.dataArray.at(0).cd, 2.5f);
    EXPECT_TRUE(config->monster.dataArray.at(0).isDirect);
    EXPECT_EQ(config->payPack.dataArray.at(0).Key(), "SalePack/a_2");
    EXPECT_THAT(config->payPack.dataArray.at(0).textarray, ElementsAre("x", "y"));
}

TEST(Tables, AFaultyRowStopsLoadingWithFileRowAndColumn) {
    // The ef1 case fails only by its value: with maxLv 5, the divisor of "1 / (5 - Lv)" is 0 at
    // level 5.
    const struct {
        const char* table;
        SmallContent::Cells cells;
        const char* message;
    } cases[] = {
        {"Monster", {{"atk", "1.5"}}, "Monster.csv: row 2, column atk"},
        {"Monster", {{"isDirect", "yes"}}, "row 2, column isDirect"},
        {"TutorialsInfo", {{"logdir", "40000"}}, "row 2, column logdir"},
        {"Story", {{"trigger", ""}}, "row 2, column trigger"},
        {"Achievement", {{"achievementType", "Shop"}, {"goal", "1,,2"}}, "row 2, column goal"},
        {"UiText", {{"key", "k"}}, "UiText.csv: row 3, column key: duplicate key \"k\""},
        {"ExceptionLevel", {{"key", "k"}, {"level", "1"}}, "row 3, column level: duplicate"},
        {"SpiritStatus", {{"rank", "S"}, {"status", "Lv *"}}, "row 2, column status: bad formula"},
        {"SkillTalent", {{"iconSizeType", "Small"}, {"maxLv", "5"}, {"ef1", "1 / (5 - Lv)"}}, "row 2, column ef1"},
        {"Item", {{"itemType", "Scroll"}, {"ugGold", "Lv"}}, "row 2, column ugGold"},
    };
    for (const auto& [table, cells, message] : cases) {
        SmallContent content;
        content.AddRow(table, cells);
        // The same row again, as row 3. A bad cell must already stop the load at row 2; a good row
        // gets as far as its repeated key.
        content.AddRow(table, cells);
        ExpectRefusal(content, message);
    }
}

TEST(Tables, SoDoesAFileOfTheWrongShape) {
    SmallContent content;
    content.Put("tables/LoginBonus.csv", "day,res\n");
    ExpectRefusal(content, "LoginBonus.csv: row 1, column amount: the column is missing");
    content.Put("tables/LoginBonus.csv", "day,res,amount\n1,gold\n");
    ExpectRefusal(content, "LoginBonus.csv: row 2, column amount");
    // LoginBonus.csv still has its short row here, yet the refusal must name the missing file.
    std::filesystem::remove(content.Path() + "/tables/Area.csv");
    ExpectRefusal(content, "Area.csv: the file is missing");
}

TEST(Tables, ATableMayGoOnInTheFilesOfItsFolder) {
    SmallContent content;
    content.AddRow("UiText", {{"key", "first"}});
    const std::string header = "key,simplifiedChinese,traditionalChinese,japanese,english\n";
    // B is written before A, but its row must come last: the table's own file is read first, then
    // those of the folder by name.
    content.Put("tables/UiText/B.csv", header + "third,,,,\n");
    content.Put("tables/UiText/A.csv", header + "second,,,,\n");
    const auto config = Config::Load(content.Path());
    std::vector<std::string> keys;
    for (const auto& row : config->uiText.dataArray) keys.push_back(row.key);
    EXPECT_THAT(keys, ElementsAre("first", "second", "third"));

    // Keys are unique over all files of a table, while rows are counted anew in each: "second"
    // from A.csv comes again in row 3 of B.csv.
    content.Put("tables/UiText/B.csv", header + "third,,,,\nsecond,,,,\n");
    ExpectRefusal(content, "tables/UiText/B.csv: row 3, column key: duplicate key \"second\"");
    content.Put("tables/UiText/B.csv", "key,english\nthird,x\n");
    ExpectRefusal(content, "tables/UiText/B.csv: row 1: the header differs");
}

} // namespace
} // namespace Vellmor
