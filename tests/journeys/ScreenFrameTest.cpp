/*
 * Drives the whole game through its screens as a player would, by taps, slides and waits, and
 * checks what is then shown, stored or playing. Targets are named either by a full node path such
 * as "/UI/Contents" or by a controller and one of its members, such as
 * "TitlePageUiController.newGameBtn". Tests begin with Launch(), which stops at the title page, or
 * StartNewGame(), which goes on into the battle page. A later Launch() stands for a quit and a new
 * start, so what is checked after it must have come from stored data.
 */
#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "driver/Journey.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiManager.h"
#include "foundation/screens/bars/BottomBar.h"
#include "foundation/screens/bars/BottomBarToggleClick.h"
#include "foundation/screens/help/InfoManager.h"
#include "foundation/screens/title/TitlePageUiController.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"
#include "support/GameTest.h"
#include "village/equipment/EquipItemModel.h"
#include "village/equipment/VillageEquipUiView.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using namespace testing;

// Short forms for the taps that the tests below repeat. They add only the path prefix, so a
// renamed node or controller member has to be changed here and in the tests that spell out the
// full path.
class ScreenFrame : public GameTest {
protected:
    void TapTitle(const std::string& target) { Tap("TitlePageUiController." + target); }
    bool TitleShows(const std::string& target) const { return IsShown("TitlePageUiController." + target); }
    void TapTab(const std::string& name) { Tap("/UI/Bottom Bar/Tabs/" + name); }
    void OpenSettings() {
        Tap("/UI/Top Bar/Content/Buttons/Settings");
        Wait(0.2);
    }
    // Sets a slider by a tap on its track instead of a drag: `share` runs from 0 to 1 along the
    // track's width, and 0.5 keeps the tap at half its height.
    void Slide(const std::string& slider, float share) {
        const Vec2 point = At("SettingsPanelUiController." + slider + "/Track").WorldBounds().At({share, 0.5f});
        Wait(0.3); // a slider that has just appeared takes no press yet
        // World bounds and taps count y from opposite edges of the screen, hence the subtraction;
        // x is the same in both.
        driver->TapAt({point.x, kScreenSize.y - point.y});
    }
    static Hero& hero() { return *Hero::Instance(); }
};

// Starts without a save and before a language is picked, so the first caption expected is the
// Chinese one.
TEST_F(ScreenFrame, APlayerPicksEnglishAndStartsAGameInIt) {
    Launch();
    EXPECT_EQ(TextOf("TitlePageUiController.newGameBtn"), "开始冒险");
    // Both buttons need a save to act on, so neither may show yet; the check fails if even one of
    // them does.
    EXPECT_FALSE(TitleShows("continueBtn") || TitleShows("restartBtn"));
    PickEnglish();
    EXPECT_EQ(TextOf("TitlePageUiController.newGameBtn"), "New Game");
    TapTitle("newGameBtn");
    EXPECT_TRUE(IsShown("LoadingPageUiController"));
    WaitUntil([&] { return !IsShown("LoadingPageUiController"); }, 10);
    EXPECT_FALSE(IsShown("TitlePageUiController"));
    EXPECT_FALSE((*TitlePageUiController::TitleBgm)->IsPlaying());
    EXPECT_EQ(TextOf("/UI/Bottom Bar/Tabs/Battle"), "Battle");
}

TEST_F(ScreenFrame, EachTabShowsItsPageAloneAndReportsThePageThatWasLeft) {
    StartNewGame();
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
    std::vector<BottomButtonType> left;
    // Collects the type handed over at each report, in order, for the comparison after the loop.
    BottomBar::OnMenuQuit.Add([&](BottomButtonType type) { left.push_back(type); });
    // The names are those of the page nodes. Their first two characters, a digit and a space, are
    // cut off to get the tab and panel name: "4 Village" gives "Village".
    for (const std::string page : {"4 Village", "6 Map", "5 Book", "1 Status", "2 Skill", "3 Battle"}) {
        TapTab(page.substr(2));
        // Checks the pages both ways: the one chosen is shown, and its siblings are hidden.
        for (const Node* child : At("/UI/Contents").Children()) EXPECT_EQ(child->IsShown(), child->Name() == page);
        EXPECT_EQ(UiManager::CurrentActivePanel(), page.substr(2));
        EXPECT_EQ(IsShown("/UI/Background"), page != "3 Battle");
    }
    using enum BottomButtonType;
    // Six taps give five reports. Going from the map to the book adds no entry, so Map is missing
    // between Village and Book, and the list ends with Skill, left by the last tap on Battle.
    EXPECT_THAT(left, ElementsAre(Battle, Village, Book, Status, Skill));
    // 6 lies outside the panels that can be opened, and must be refused by an exception rather
    // than open some page.
    EXPECT_THROW(UiManager::OpenPanel(static_cast<UiManager::Panel>(6)), std::out_of_range);
}

TEST_F(ScreenFrame, ALockedTabTakesNoTapAndTheRebirthStoryIsCuedFromLevelFifteen) {
    StartNewGame();
    BottomBar::LockButton(BottomBar::BookBtn());
    TapTab("Book");
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
    EXPECT_EQ(TextOf("/UI/Bottom Bar/Tabs/Book"), "Locked");
    BottomBar::UnlockButton(BottomBar::BookBtn());
    EXPECT_EQ(TextOf("/UI/Bottom Bar/Tabs/Book"), "Book");

    int cues = 0;
    BottomBarToggleClick::OnStoryTutorialReborn.Add([&] { ++cues; });
    // The counter runs on through the rows. Level 14 on Battle gives no cue, level 15 on Book
    // still gives none, and level 15 on Battle gives the first. Only the first row spells out
    // std::tuple, which fixes the type for the other two.
    for (const auto& [level, tab, expected] : {std::tuple{14, "Battle", 0}, {15, "Book", 0}, {15, "Battle", 1}}) {
        hero().Level = level;
        TapTab(tab);
        EXPECT_EQ(cues, expected) << level << tab;
    }
}

TEST_F(ScreenFrame, NoTextOfTheTitlePageOverflowsInAnyLanguage) {
    StartNewGame();
    // With a save in place the title page also shows the buttons that depend on one, so their
    // captions are measured too.
    UserData::Save("auto");
    Launch();
    for (const std::string language : {"Traditional Chinese", "Japanese", "English", "Simplified Chinese"}) {
        TapTitle("settingsBtn");
        TapTitle("settingsPanel/**/" + language);
        EXPECT_EQ(LocalizationManager::Instance()->language, language);
        for (const std::string panel : {"creditsPanel", "saveListPanel", "restartNoticePanel", "networkErrorHint"}) {
            // The panels are shown directly, without the taps or the network failure that would
            // bring them up, and hidden again so that they are measured one at a time. The
            // settings panel stays open behind them until the end of the pass.
            At("TitlePageUiController." + panel).Show();
            EXPECT_THAT(Overflowing(), IsEmpty()) << language;
            At("TitlePageUiController." + panel).Hide();
        }
        TapTitle("settingsPanel/Panel/Close");
    }
}

TEST_F(ScreenFrame, SettingsApplyAtOnceAndAreStillThereAfterAQuit) {
    Launch();
    TapTitle("settingsBtn");
    Wait(0.2);
    Slide("bgmSlider", 0.25f);
    // The tolerance allows for a tap that does not land exactly on a quarter of the track.
    EXPECT_NEAR((*TitlePageUiController::TitleBgm)->Volume(), 0.25f, 0.01f);
    TapTitle("settingsPanel/Panel/Close");
    StartNewGame();
    // The height of the page area with the bars where a new game puts them; compare the bounds
    // checked after the restart.
    EXPECT_EQ(At("/UI/Contents").Size().y, 2258);

    OpenSettings();
    // The two sliders have different scales: a share of 0.305 is stored as 170 at the top, and
    // 0.605 as 200 at the bottom.
    Slide("topUi", 0.305f);
    Slide("bottomUi", 0.605f);
    Tap("/UI/Settings/**/Japanese");
    // The caption is read with the settings window still open, so the new language must reach
    // texts already on the screen.
    EXPECT_EQ(TextOf("/UI/Bottom Bar/Tabs/Map"), "マップ");
    Tap("/UI/Settings/Panel/Close");
    EXPECT_EQ(UserData::data().Load<int>("UiBarPos_t"), 170);
    EXPECT_EQ(UserData::data().Load<int>("UiBarPos_b"), 200);

    Launch();
    EXPECT_EQ(TextOf("TitlePageUiController.continueBtn"), "つづきから");
    Continue();
    // The bars now take 240 at one end and 300 at the other, which leaves 2688 - 540 = 2148 for
    // the pages, 110 less than the 2258 before the sliders were moved.
    EXPECT_EQ(At("/UI/Contents").WorldBounds(), (Bounds{{0, 240}, {1242, 2688 - 300}}));
    Wait(2.1);
    // The stage plays through its own audio source, not the title's. The volume was set before the
    // new game was started, so it has to survive both that start and the quit.
    EXPECT_NEAR(Modules::Map::BaseStage::Current()->GetNode().Need<AudioSource>().Volume(), 0.25f, 0.01f);
}

// The language and the music chosen on the title page outlive a quit from it, on a first start and with a save, and no
// save appears where there was none.
TEST_F(ScreenFrame, SettingsChosenOnTheTitlePageOutliveAQuitFromIt) {
    // The pass without a save must come first: StartNewGame() creates one, and the last check of
    // that pass wants none to exist.
    for (const bool withSave : {false, true}) {
        SCOPED_TRACE(withSave ? "with a save" : "on a first start");
        if (withSave) StartNewGame();
        Launch();
        TapTitle("settingsBtn");
        Wait(0.3);
        Tap("TitlePageUiController.settingsPanel/**/Japanese");
        Slide("bgmSlider", 0.25f);
        TapTitle("settingsPanel/Panel/Close");
        Wait(0.3);
        Launch(); // a quit from the title page, and a new start
        EXPECT_EQ(TextOf(withSave ? "TitlePageUiController.continueBtn" : "TitlePageUiController.newGameBtn"),
                  withSave ? "つづきから" : "はじめる");
        EXPECT_NEAR((*TitlePageUiController::TitleBgm)->Volume(), 0.25f, 0.01f);
        EXPECT_EQ(UserData::HasData(), withSave);
    }
}

TEST_F(ScreenFrame, BarsSavedAbsurdlyStillLeaveTheTabsOnTheScreen) {
    StartNewGame();
    // One height far below zero, none at all, and one far larger than the screen, each used for
    // both bars.
    for (const int height : {-100000, 0, 100000}) {
        UserData::data().Save("UiBarPos_t", height);
        UserData::data().Save("UiBarPos_b", height);
        UserData::Save("auto");
        Launch();
        Continue();
        // The tap goes to where the tab lies, so the page opens only if the bar is still within
        // reach.
        Tap("/UI/Bottom Bar/Tabs/Status");
        EXPECT_TRUE(IsShown("/UI/Contents/1 Status")) << height;
        // A negative height must not stretch the pages past the 2258 they have in a new game.
        EXPECT_LE(At("/UI/Contents").WorldBounds().Size().y, 2258) << height;
    }
}

TEST_F(ScreenFrame, AnOlderCopyOrARestartReplacesTheSaveOnlyOnceConfirmed) {
    StartNewGame();
    hero().Level = 7;
    UserData::Save("auto");
    // Level 7 goes into the saved copy. Level 9 is reached afterwards and stored by the quit in
    // Launch(), so the current save and the older copy differ.
    hero().Level = 9;
    Launch();
    // Reads the stored value instead of the hero's, so the save can be checked from the title
    // page, before the game is continued.
    const auto savedLevel = [] { return UserData::data().Load<int>("Hero/Lv"); };

    TapTitle("saveListBtn");
    EXPECT_THAT(TextOf("DataInfoController.descTxt"), ContainsRegex("^Saved：.*2026.*\nLevel：7\nLevel cap：[1-9]"));
    Tap("DataInfoController.loadBtn");
    // A tap in the corner, outside the confirm window, must not answer it: the cancel button still
    // has to be there for the next tap.
    driver->TapAt({20, 20});
    Tap("CommonConfirmWindow.cancelButton");
    EXPECT_EQ(savedLevel(), 9);
    Tap("DataInfoController.loadBtn");
    Tap("CommonConfirmWindow.applyButton");
    EXPECT_FALSE(TitleShows("saveListPanel"));

    TapTitle("restartBtn");
    TapTitle("restartNoticePanel/Panel/Cancel Btn");
    Continue();
    // Covers two things at once: the confirmed load replaced level 9 by 7, and the cancelled
    // restart left that save alone.
    EXPECT_EQ(hero().Level, 7);

    Launch();
    TapTitle("restartBtn");
    TapTitle("restartNoticePanel/Panel/Confirm Btn");
    WaitUntil([&] { return !IsShown("TitlePageUiController"); }, 10);
    EXPECT_EQ(savedLevel(), 1);
}

// Continue on a save that cannot be continued says why, in the player's language, and keeps the save.
TEST_F(ScreenFrame, ASaveOfAnotherVersionIsKeptAndContinueSaysWhyItCannotOpen) {
    // As text "v1.10" sorts before "v1.2", yet both must count as newer. "v1.x" has no number to
    // compare and gets a message of its own.
    const struct {
        const char* version;
        const char* says;
    } cases[] = {{"v1.2", "This save was made by a newer version of the game and cannot be continued in this one. "
                          "Update the game to continue it."},
                 {"v1.10", "This save was made by a newer version of the game and cannot be continued in this one. "
                           "Update the game to continue it."},
                 {"v1.x", "This save's version cannot be read, so it cannot be continued. The save is kept as it is."}};
    StartNewGame();
    for (const auto& [version, says] : cases) {
        SCOPED_TRACE(version);
        UserData::data().Save("version", version);
        // The expected messages are in English, so the language is written into the save that the
        // next Launch() reads.
        UserData::data().Save(LocalizationManager::SaveKey, LocalizationManager::English);
        UserData::Save("test");
        Launch();
        TapTitle("continueBtn");
        Wait(0.3);
        EXPECT_FALSE(IsShown("LoadingPageUiController"));
        // An assertion that ends the test, because the lines after it read the window's text and
        // tap its button.
        ASSERT_TRUE(IsShown("CommonConfirmWindow"));
        EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), says);
        Tap("CommonConfirmWindow.cancelButton");
        Wait(0.3);
        EXPECT_TRUE(IsShown("TitlePageUiController.restartBtn"));
        // The refused save must not be stamped with the running version, or the next attempt would
        // take it for one that fits.
        EXPECT_EQ(UserData::data().Load("version", ""), version);
        EXPECT_TRUE(UserData::HasData());
    }
    // Only the unreadable version is logged as an error; the two newer ones are an ordinary
    // refusal and must leave no entry.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The save's version cannot be read: v1.x"));
}

TEST_F(ScreenFrame, TheTopBarShowsTheAmountsAndExplainsThemForThreeRealSeconds) {
    StartNewGame();
    // Stops the game's time, so that fights do not change the amounts and the hints must be timed
    // by real seconds.
    Time::SetSpeed(0);
    hero().Gold = 1'234'567;
    hero().Crystal = 12'345;
    hero().Skp = 12'345;
    hero().Soul = 9'999;
    hero().Level = 10;
    Wait(0.05);
    const std::string bar = "TopBarUiController.";
    // The point at which amounts are shortened differs by block: 12,345 becomes "12.3K" for
    // crystal but stays in full for skp. Gold of 1,234,567 is cut to "1.2M".
    for (const auto& [block, text] :
         {std::pair{"gold", "1.2M"}, {"crystal", "12.3K"}, {"skp", "12345"}, {"soul", "9999"}, {"leaf", "0 / 0"}}) {
        EXPECT_EQ(TextOf(bar + block + "Block"), text);
    }

    Tap(bar + "goldBlock");
    Wait(1);
    // Tapped one second into the gold hint, which must give way at once. The soul hint then has
    // its own three seconds: still there after 2.8, gone after 3.1. A timer left over from the
    // gold hint would hide it after two.
    Tap(bar + "soulBlock");
    EXPECT_FALSE(IsShown(bar + "goldHint"));
    EXPECT_THAT(TextOf(bar + "soulHint"), EndsWith(": " + ToText(hero().CalSoulWithBuff(10))));
    Wait(2.8);
    EXPECT_TRUE(IsShown(bar + "soulHint"));
    Wait(0.3);
    EXPECT_FALSE(IsShown(bar + "soulHint"));

    // Sets the talent and the leaves held, then taps the block again, since the hint's text
    // depends on both.
    const auto leafHint = [&](int talentLevel, int leaves) {
        hero()._masteredTalents.Set("tl-leaf-max", talentLevel);
        hero().Leaf = leaves;
        Tap(bar + "leafBlock");
        return TextOf(bar + "leafHint");
    };
    // The three states of the hint: no room for leaves without the talent, a wait in minutes while
    // below the cap, and full when the leaves equal the talent's value.
    EXPECT_EQ(leafHint(0, 0), Localize::Txt("TopBarUi_LeafHint_unable"));
    EXPECT_THAT(leafHint(1, 0), ContainsRegex("in [0-9]+ min"));
    EXPECT_EQ(leafHint(1, Trunc(hero().GetTalentValue("tl-leaf-max"))), Localize::Txt("TopBarUi_LeafHint_max"));
}

TEST_F(ScreenFrame, ATapOnTheTabThatIsOnKeepsThePageAsItIs) {
    StartNewGame();
    // The village keeps the item chosen on its weapon tab.
    TapTab("Village");
    Wait(0.1);
    Tap("/UI/Contents/4 Village/Items/**/wp-rolling-pin");
    const auto chosen = [] { return VillageEquipUiView::Instance()->Selected()->key; };
    ASSERT_EQ(chosen(), "wp-rolling-pin");
    // The weapon tab is already on as well, so both levels of tabs are tapped again before the
    // choice is checked.
    Tap("/UI/Contents/4 Village/Tabs/Weapon");
    TapTab("Village");
    EXPECT_EQ(chosen(), "wp-rolling-pin");

    // The skill tree stays where it was moved to.
    TapTab("Skill");
    ::Vellmor::Node& tree = At("SkillManager.battleSkillContent");
    tree.SetAnchoredPosition(tree.AnchoredPosition() + Vec2{300, 200});
    // Read back after the move, so that the later comparison is with the position the tree really
    // took.
    const Vec2 moved = tree.AnchoredPosition();
    Tap("SkillManager.skillToggle");
    TapTab("Skill");
    EXPECT_EQ(tree.AnchoredPosition(), moved);

    // The book keeps the monster chosen in an area.
    TapTab("Book");
    Tap("UiManager.bookPanel/Tab/Illustration");
    const std::string area = "Illustrations.areaContent/Forest";
    Tap(area);
    ::Vellmor::Node& second = At("Illustrations.monsterContent").Child(1);
    // The second monster is chosen because a list rebuilt with its first entry selected would
    // otherwise look unchanged.
    Tap("Illustrations.monsterContent/" + second.Name());
    Tap(area);
    EXPECT_TRUE(second.Need<Toggle>().IsOn());
    EXPECT_FALSE(At("Illustrations.monsterContent").Child(0).Need<Toggle>().IsOn());
}

TEST_F(ScreenFrame, ADefeatIsAnnouncedOnlyOnTheBattlePageAndUntilTheRestart) {
    StartNewGame();
    // The defeat on the village page comes first and must stay unannounced; the same defeat on the
    // battle page must bring up the window, which is gone once the hero is alive again.
    for (const std::string tab : {"Village", "Battle"}) {
        TapTab(tab);
        hero().SetHp(0);
        EXPECT_EQ(IsShown("UiManager.battleLoseWnd"), tab == "Battle");
        WaitUntil([] { return !hero().IsDead(); }, 5);
        EXPECT_FALSE(IsShown("UiManager.battleLoseWnd"));
    }
}

TEST_F(ScreenFrame, HelpOpensByItsButtonsNameAndClosesEitherWay) {
    StartNewGame();
    OpenSettings();
    Tap("/UI/Settings/Panel/Settings");
    EXPECT_EQ(TextOf("InfoPopupWnd.titleText"), GameManager::InfoDataDict()["Settings"].titleEn);
    // The help texts carry tags of their own such as <tu>, which must have been turned into colour
    // tags by the time they are shown.
    EXPECT_THAT(TextOf("InfoPopupWnd.descText"), AllOf(HasSubstr("<color="), Not(HasSubstr("<tu>"))));
    Wait(0.3);
    // The first way to close the window is a tap outside it; below it is opened again and closed
    // by its button.
    driver->TapAt({20, 20});
    EXPECT_FALSE(IsShown("InfoPopupWnd"));
    Tap("/UI/Settings/Panel/Settings");
    Tap("InfoPopupWnd.closeButton");
    Tap("/UI/Settings/Panel/Close");

    EXPECT_THAT([] { Core::InfoManager::ShowInfo("Nothing"); },
                ThrowsMessage<std::exception>(EndsWith("Key：Nothing")));
    // The call that failed must not leave a half-built window behind.
    EXPECT_EQ(At("/UI/Modal").ChildCount(), 1);
}

TEST_F(ScreenFrame, NoTextOfTheVillageTheBookTheSettingsOrTheMailOverflowsInAnyLanguage) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.5f);
    ReadStory();
    for (const std::string_view language : {LocalizationManager::TraditionalChinese, LocalizationManager::Japanese,
                                            LocalizationManager::English, LocalizationManager::SimplifiedChinese}) {
        SCOPED_TRACE(language);
        // Switches the language directly, without the settings window, while the screens already
        // exist, so their texts have to be refreshed in place.
        LocalizationManager::Instance()->SetLanguage(language);
        // Measures all that is on the screen at that moment; the name is only there to tell in a
        // failure which screen it was.
        const auto fits = [&](const std::string& screen) { EXPECT_THAT(Overflowing(), IsEmpty()) << screen; };
        TapTab("Battle");
        Wait(0.5);
        // A visit to the battle page can bring up a story, which has to be read to its end before
        // the taps that follow can reach their targets.
        ReadStory();
        fits("battle");
        TapTab("Village");
        for (const std::string tab : {"Weapon", "Armor", "Accessory", "Scroll", "Spirit"}) {
            Tap("/UI/Contents/4 Village/Tabs/" + tab);
            fits("village " + tab);
        }
        TapTab("Battle");
        Wait(0.5);
        ReadStory();
        for (const std::string tab : {"Illustration", "Achievement", "Stats", "Diary"}) {
            // From the second round on the book is already open, and this tap must leave it as it
            // is.
            Tap("UiManager.bookToggle");
            Tap("UiManager.bookPanel/Tab/" + tab);
            fits("book " + tab);
        }
        TapTab("Battle");
        Wait(0.5);
        ReadStory();
        OpenSettings();
        fits("settings");
        Tap("/UI/Settings/Panel/Settings");
        fits("settings help");
        Tap("InfoPopupWnd.closeButton");
        Tap("/UI/Settings/Panel/Close");
        Tap("MailBtnUiController");
        Wait(0.3);
        fits("mail");
        Tap("MailPageUiController.mailContent/Mail Entry(Clone)");
        Wait(0.3);
        fits("a mail");
        // The mail lies over the list, so it is closed first. Both must be gone before the next
        // language starts with a tap on a tab.
        Tap("MailDetailsPanelUiController/Window/Close");
        Tap("MailPageUiController/Window/Close");
    }
}

} // namespace
} // namespace Vellmor::Testing
