/*
 * Texts and numbers are checked as the player reads them: the language choice, the colour tags and
 * the shortened amounts. The language tests run on a bare fixture, where a choice saved in
 * UserData takes effect when a LocalizationManager is created. The other tests call plain
 * functions and need no fixture.
 */
#include "foundation/BareRun.h"
#include "foundation/Calc.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MathHelper.h"
#include "foundation/MiscUtil.h"
#include "foundation/save/UserDataManager.h"

namespace Vellmor {
namespace {

using Languages = Testing::BareRun;

// The Japanese cell is left empty and gives an empty text; only an unknown key is given back as
// itself. A language that does not exist reads the simplified column, while Select answers
// "error". The backslash and n in the English cell become a line break.
TEST_F(Languages, PickTheirOwnColumn) {
    content.AddRow("UiText",
                   {{"key", "k"}, {"simplifiedChinese", "sc"}, {"traditionalChinese", "tc"}, {"english", "e\\nn"}});
    const struct {
        const char *language, *text, *selected;
    } cases[] = {{"Simplified Chinese", "sc", "1"},
                 {"Traditional Chinese", "tc", "2"},
                 {"Japanese", "", "3"},
                 {"English", "e\nn", "4"},
                 {"Elvish", "sc", "error"}};
    for (const auto& [language, text, selected] : cases) {
        UserData::data().Save("Language", language);
        Create<LocalizationManager>();
        EXPECT_EQ(Localize::Txt("k"), text);
        EXPECT_EQ(Localize::Select("1", "2", "3", "4"), selected);
        EXPECT_EQ(Localize::Txt("unknown"), "unknown");
    }
    // Five managers were created in turn, and one node is left: each takes the place of the one
    // before.
    EXPECT_EQ(Scene::Root().ChildCount(), 1);
}

TEST_F(Languages, AChoiceSurvivesEnteringTheGameStartingOverAndALostFile) {
    EXPECT_EQ(Create<LocalizationManager>().language, "Simplified Chinese");
    dataFolder.Put(UserData::DefaultSaveFileName, R"({"Language": "Japanese"})");
    Restart();
    UserData::data().Save("Language", "English");
    EXPECT_EQ(Create<LocalizationManager>().language, "English");
    UserDataManager::NewData();
    EXPECT_EQ(Create<LocalizationManager>().language, "English");

    UserData::Save("test");
    UserData::data();
    // With the save file spoilt, English can only come from a copy of the choice that is kept
    // elsewhere.
    dataFolder.Put(UserData::DefaultSaveFileName, "rubbish");
    Restart();
    EXPECT_EQ(Create<LocalizationManager>().language, "English");
}

TEST(DesignTexts, HighlightTagsBecomeColours) {
    // Closing tags turn into </color>, foreign tags such as <b> pass unchanged, and the unclosed
    // <tu> gets its colour without an end.
    EXPECT_EQ(Calc::StringReplace("<ef>5</ef><sk>a</sk> <st>b</st><b><tu>c"),
              "<color=#FFAF93>5</color><color=#D9FFBD>a</color> <color=#FFEC8B>b</color><b><color=#E07F00>c");
}

TEST(Amounts, AreShortenedAndRoundedDown) {
    // Shortening begins at 10,000 and cuts instead of rounding, so 999,999 is 999.9K and never
    // 1000K. Negative amounts stay in full, and M is the largest unit.
    const std::pair<float, const char*> shown[] = {{12.5f, "12.5"},   {9999.9f, "9999.9"}, {10'000, "10K"},
                                                   {12'399, "12.3K"}, {999'999, "999.9K"}, {1'000'000, "1M"},
                                                   {2e9f, "2000M"},   {-20'000, "-20000"}, {1'299'999, "1.2M"}};
    for (const auto& [amount, text] : shown) EXPECT_EQ(MathHelper::NumToStr(amount), text);

    // The step grows with the amount: 99 falls to 95, 1299 to 1250 and 100,999 to 100,000.
    // Negative and one-digit amounts stay as they are.
    const std::pair<int, int> rounded[] = {{-14, -14}, {9, 9},       {14, 10},         {99, 95},
                                           {109, 100}, {1299, 1250}, {99'999, 99'900}, {100'999, 100'000}};
    for (const auto& [amount, lowered] : rounded) EXPECT_EQ(MathHelper::NumberRounding(amount), lowered);
}

TEST(MiscUtil, WritesRomanNumeralsAndDropsExtensions) {
    const std::pair<int, const char*> numerals[] = {{-1, ""}, {0, ""}, {1994, "MCMXCIV"}, {4449, "MMMMCDXLIX"}};
    for (const auto& [number, text] : numerals) EXPECT_EQ(MiscUtil::IntToRoman(number), text);
    // Only a dot after the last slash starts an extension, so the one in "b.c" is left alone.
    EXPECT_EQ(MiscUtil::GetPathWithoutExtension("a/b.c/name.x.ext"), "a/b.c/name.x");
    EXPECT_EQ(MiscUtil::GetPathWithoutExtension("a/b.c/name"), "a/b.c/name");
}

} // namespace
} // namespace Vellmor
