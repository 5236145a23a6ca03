/*
 * Feeds small tables, web pages and code texts with planted mistakes to the content checks and
 * compares the problem lines they report. A test writes its rows or files into `content`, loads a
 * config from it where the check needs one, and lets the check append to `problems`. Matchers that
 * list the elements fix the number and order of the reports, so sound rows placed among the broken
 * ones show that the check keeps quiet about them. Row numbers count the header as row 1, so the
 * first added row is row 2.
 */
#include "check/TableChecks.h"

#include <gmock/gmock.h>

#include "platform/Format.h"
#include "support/SmallContent.h"

namespace Vellmor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class TableChecks : public testing::Test {
protected:
    // Reads what `content` holds at the moment of the call, so rows have to be added before it.
    std::unique_ptr<const Configs::Config> Load() const { return Configs::Config::Load(content.Path()); }

    Testing::SmallContent content;
    std::vector<std::string> problems;
};

TEST_F(TableChecks, FindBrokenReferences) {
    content.AddRow("Area", {{"key", "Forest"}, {"stages", "Forest_1,Forest_2"}});
    content.AddRow("Stage", {{"key", "Forest_1"}, {"bossGroup", "Ghost,1,0"}, {"monsterGroup2", "a,1"}});
    content.AddRow("ExceptionStage", {{"belongArea", "Forest"}, {"exceptionStageKey", "r"}});
    content.AddRow("ExceptionLevel", {{"key", "r"}, {"level", "1"}});
    // Level 2 is skipped, and the report falls on the row after the gap, row 3 of the table.
    content.AddRow("ExceptionLevel", {{"key", "r"}, {"level", "3"}});
    // The columns `atk` and `rankB` together ask for the key Atk-B, which no row has.
    content.AddRow("SpiritDrop", {{"key", "Forest-1"}, {"status2", "1"}, {"atk", "1"}, {"rankB", "1"}});
    content.AddRow("Story", {{"key", "s"}, {"trigger", "Null"}, {"nextStory", "t"}});
    content.AddRow("UiText", {{"key", "Awaken_A_Name"},
                              {"simplifiedChinese", "甲"},
                              {"traditionalChinese", "甲"},
                              {"japanese", "甲"},
                              {"english", "A"}});
    // `name` finds its key in the row above; `desc` holds plain words where a key belongs.
    content.AddRow("Awaken", {{"key", "A"}, {"name", "Awaken_A_Name"}, {"desc", "Runs faster"}, {"minLv", "50"}});
    Check::CheckReferences(*Load(), problems);
    EXPECT_THAT(problems,
                ElementsAre("tables/Area.csv: row 2, column stages: \"Forest_2\" is not a key of Stage.csv",
                            HasSubstr("monsterGroup2"), HasSubstr("\"Ghost\""), HasSubstr("row 3, column level"),
                            "tables/Awaken.csv: row 2, column desc: \"Runs faster\" is not a key of UiText.csv",
                            HasSubstr("\"Atk-B\""), HasSubstr("column status2"), HasSubstr("nextStory")));
}

TEST_F(TableChecks, FindPacksThatTheBonusWindowCannotSell) {
    content.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "Moon"}, {"price", "3"}});
    // One row can be reported twice: Journey_x at price 0 is named for its subkey and again for
    // its price, while Journey_2 at 5 passes.
    content.AddRow("PayPack", {{"packtype", "SalePack"}, {"subkey", "Journey_x"}, {"price", "0"}});
    content.AddRow("PayPack", {{"packtype", "SalePack"}, {"subkey", "Journey_2"}, {"price", "5"}});
    Check::CheckReferences(*Load(), problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("row 2, column packtype: there are two monthly cards"),
                                      HasSubstr("row 3, column subkey"), HasSubstr("row 3, column price")));
}

TEST_F(TableChecks, FindUnfinishedTranslations) {
    // The Traditional text swaps the placeholders and adds a space, which is allowed. The empty
    // Japanese text is reported once, as empty, and not again for lacking {0} and {1}. The English
    // one has {2} where {1} is due.
    content.AddRow("Diary", {{"id", "1"}, {"sc", "{0}{1}"}, {"tc", "{1} {0}"}, {"jp", ""}, {"en", "{0} of {2}"}});
    Check::CheckLanguages(*Load(), problems);
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("column jp: the text is empty"), HasSubstr("column en: its placeholders")));
}

TEST_F(TableChecks, FindTranslationsLeftAsACopyOfAnotherLanguage) {
    struct Case {
        const char* sc;
        const char* tc;
        const char* jp;
        const char* en;
        const char* fault; // empty when the row is sound
    };
    // All cases share one table, with at most one problem expected from each. A quoted character
    // is the first of the text it is found in. Where two languages hold the same text, the column
    // that is out of place is blamed: for "Start now" that is jp, for "スタート" it is en in one case
    // and sc in another.
    const std::vector<Case> cases = {
        {"技能", "技能", "スキル", "Skills", ""},     // a word both Chinese scripts write alike
        {"日本語", "日本語", "日本語", "日本語", ""}, // a language's own name
        {"VIP", "VIP", "VIP", "VIP", ""},
        {"麦穗村", "麥穗村", "麦穂村", "Barley Hamlet", ""}, // a shape that Japanese shares with Chinese
        {"{0}级", "{0}級", "Lv.{0}", "Lv.{0}", ""},          // an abbreviation, not a word
        {"开始", "开始", "開始", "Start", "column tc: written in another language: \"开\" is Simplified"},
        {"来吧", "来吧", "さあ", "Come on", "column tc: written in another language: \"来\" is Simplified"},
        {"開始", "開始", "開始", "Start", "column sc: written in another language: \"開\" is Traditional"},
        {"开始", "開始", "开始", "Start", "column jp: written in another language: \"开\" is Simplified"},
        {"开始", "開始", "スタート", "スタート", "column en: written in another language: \"ス\" is not English"},
        {"スタート", "開始", "スタート", "Start", "column sc: written in another language: \"ス\" is Japanese"},
        {"戦闘", "戰鬥", "戦う", "Fight", "column sc: written in another language: \"戦\" is Japanese"},
        {"开始", "開始", "Start now", "Start now", "column jp: written in another language: it is the English"},
        {"剩余{0}", "剩餘{0}", "あと{0}", " {0} left", ""},                       // English pieces keep their spaces
        {" 次", "次", "回", " left", "column sc: it begins or ends with a space"}, // Chinese and Japanese ones do not
        {"开始", "開始", "をクリア ", "Clear", "column jp: it begins or ends with a space"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& row = cases[i];
        content.AddRow("Diary",
                       {{"id", std::to_string(i)}, {"sc", row.sc}, {"tc", row.tc}, {"jp", row.jp}, {"en", row.en}});
    }
    Check::CheckLanguages(*Load(), problems);
    std::vector<testing::Matcher<std::string>> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The header is row 1, so case i stands in row i + 2: case 5, the first with a fault, is
        // expected as row 7. Sound cases add no matcher, and `ElementsAreArray` then fails on a
        // report about one.
        if (*cases[i].fault) expected.push_back(HasSubstr(Format("row {0}, {1}", i + 2, cases[i].fault)));
    }
    EXPECT_THAT(problems, ElementsAreArray(expected));
}

TEST_F(TableChecks, FindWebTextsLeftUntranslatedOrMissing) {
    // The raw strings carry the quotes that enclose the title. `key` and `slot1Type` are the same
    // in all four languages and bring no report.
    const auto mail = [](const std::string& title) {
        return R"({"Mails": [{"key": "welcome", "title": ")" + title + R"(", "slot1Type": "gold"}]})";
    };
    content.Put("web/en/mail.html", mail("Welcome"));
    content.Put("web/ja/mail.html", mail("ようこそ"));
    content.Put("web/zh-Hans/mail.html", mail("欢迎"));
    // Simplified text under the Traditional path. The report gives its place in the JSON,
    // /Mails/0/title for the first mail.
    content.Put("web/zh-Hant/mail.html", mail("欢迎"));
    content.Put("web/en/announcement.html", R"({"Title": "News", "Content": "Fresh bread"})");
    content.Put("web/ja/announcement.html", R"({"Title": "お知らせ", "Content": "Fresh bread"})");
    content.Put("web/zh-Hans/announcement.html", R"({"Title": "公告", "Content": "新面包"})");
    Check::CheckWebTexts(content.Path() + "/web", problems);
    EXPECT_THAT(problems, ElementsAre("web/zh-Hant/announcement.html: missing",
                                      "web/ja/announcement.html: /Content: written in another language: "
                                      "it is the English text",
                                      HasSubstr("web/zh-Hant/mail.html: /Mails/0/title: written in another language: "
                                                "\"欢\" is Simplified Chinese")));
}

TEST_F(TableChecks, FindInterfaceTextsThatAreUsedButMissing) {
    content.AddRow("UiText", {{"key", "Village_Title"}});
    // Only Other is reported here: Village_Title has its row, the key that starts with Kind_ is
    // put together at run time, and Village_3 is not an argument of `Txt`.
    content.Put("code/Page.cpp", R"(Txt("Village_Title"), Txt("Other"), Txt("Kind_" + kind), Enter("Village_3"))");
    content.Put("code/Page.json", "{\n\"label\": \"Village_Titel\"}");
    Check::CheckTextKeys(*Load(), content.Path() + "/code", problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Page.cpp: line 1: \"Other\""),
                                      HasSubstr("Page.json: line 2: \"Village_Titel\"")));
}

TEST_F(TableChecks, FindAStatCalledByAnotherNameThanItsOwn) {
    content.AddRow("EfType",
                   {{"key", "Dex"}, {"nameSc", "敏捷"}, {"nameTc", "敏捷"}, {"nameJp", "敏捷"}, {"nameEn", "Agility"}});
    content.AddRow("EfType",
                   {{"key", "Hp"}, {"nameSc", "生命"}, {"nameTc", "生命"}, {"nameJp", "HP"}, {"nameEn", "HP"}});
    // Both Chinese columns hold the name of Dex whatever the key, so the labels differ only in
    // Japanese and English.
    const auto label = [&](const char* key, const char* japanese, const char* english) {
        content.AddRow("UiText", {{"key", key},
                                  {"simplifiedChinese", "敏捷"},
                                  {"traditionalChinese", "敏捷"},
                                  {"japanese", japanese},
                                  {"english", english}});
    };
    label("StatusPageUi_dexTitle", "器用さ", "Agility");
    // A longer label passes if the stat's name is within it: the Japanese one contains 敏捷, but DEX
    // Growth lacks Agility.
    label("StatusPageUi_dexRateTitle", "敏捷成長", "DEX Growth");
    label("ExStageInfo_Stat_dex", "敏捷", "Agility"); // as it should be
    label("ExStageInfo_Stat_hurtReturn", "近接反射", "HP"); // another thing, under a stat's name in English only
    const auto skill = [&](const char* key, const char* english) {
        content.AddRow("Diary", {{"id", key},
                                 {"sc", "<st>敏捷</st>与<st>生命</st>"},
                                 {"tc", "<st>敏捷</st>與<st>生命</st>"},
                                 {"jp", "<st>敏捷</st>と<st>HP</st>"},
                                 {"en", english}});
    };
    // A marked word has to be the stat's name from EfType, which is Agility here; HP is marked
    // rightly and is not reported.
    skill("1", "<st>Dexterity</st> and <st>HP</st>");
    skill("2", "<st>Agility</st> and health"); // a sentence may leave a stat unmarked
    Check::CheckStatNames(*Load(), problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("StatusPageUi_dexTitle, japanese: \"器用さ\""),
                                      HasSubstr("StatusPageUi_dexRateTitle, english: \"DEX Growth\""),
                                      HasSubstr("ExStageInfo_Stat_hurtReturn, english: \"HP\" names Hp, but japanese"),
                                      HasSubstr("Diary.csv: row 2, column en: Dex is marked")));
}

TEST_F(TableChecks, FindTreesThatCannotBeExploredWhole) {
    const auto node = [&](const char* key, const char* link, const char* cell) {
        content.AddRow("SkillBattle", {{"key", key}, {"link", link}, {"coordinate", cell}, {"iconSizeType", "Medium"}});
    };
    // The cells 16,16 and 18,16 have 17,16 between them, which is where b sits. No node links to
    // b, so it is also reported as out of reach.
    node("mee1", "a,far", "16,16");
    node("a", "mee1", "18,16");
    node("b", "", "17,16");  // on the line from mee1 to a
    node("c", "", "18,16");  // on the cell of a
    node("far", "", "33,1"); // off the grid
    // Each talent needs tl-level, even tl-level itself; its own demand of 0 lets it be the start
    // from which the others are reached.
    const auto talent = [&](const char* key, const char* preTalentLv, const char* cell) {
        content.AddRow("SkillTalent", {{"key", key},
                                       {"preTalent", "tl-level"},
                                       {"link", "tl-level"},
                                       {"maxLv", "5"},
                                       {"preTalentLv", preTalentLv},
                                       {"coordinate", cell},
                                       {"iconSizeType", "Large"},
                                       {"ef1", "Lv"},
                                       {"ugSoul", "Lv"}});
    };
    talent("tl-level", "0", "1,1");
    talent("tl-high", "6", "1,3"); // beyond the highest level of the talent it needs
    Check::CheckTrees(*Load(), problems);
    // `IsSupersetOf` ignores order and allows further reports, as tables this small may lack other
    // rows that the rules read besides soul-atk.
    EXPECT_THAT(problems, testing::IsSupersetOf({HasSubstr("far lies outside the 32 x 32 grid"),
                                                 HasSubstr("a and c share one cell"),
                                                 HasSubstr("the line from mee1 to a passes through b"),
                                                 HasSubstr("SkillBattle: b cannot be reached from mee1"),
                                                 HasSubstr("SkillTalent: tl-high cannot be reached from tl-level"),
                                                 HasSubstr("the rules read soul-atk, which has no row")}));
}

} // namespace
} // namespace Vellmor
