/*
 * Works the developer's cheat panel and log viewer through the user interface, by taps, typing and
 * key presses, and checks what that changes in the hero, the shifted clock, the items and the
 * spirits. The fixture starts a new game in developer mode and closes panels that stray presses
 * opened, so that a test begins with none. Tests open a panel with a burst of taps and then wait
 * between taps, as quick taps on the panel's own buttons would count as a burst too. A second
 * fixture, without the developer option, shows that the same taps then open nothing.
 */
#include "combat/creatures/Hero.h"
#include "foundation/TimeSync.h"
#include "foundation/screens/dev/CheatsManager.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;

class DeveloperPanel : public GameTest {
protected:
    void SetUp() override {
        options.dev = true;
        StartNewGame();
        // Reading the opening story is a burst of presses too.
        Wait(1);
        for (CheatsPanelUiController* panel : Scene::Root().GetAllInChildren<CheatsPanelUiController>()) panel->Close();
        // A closed panel may still be in the scene for a moment, and Panels() counts whatever is
        // there.
        Wait(0.1);
    }

    // Taps 0.1 s apart belong to one burst. The longer wait at the end finishes it, so that the
    // taps of a following call are counted afresh.
    void Presses(int count) {
        for (int i = 0; i < count; ++i) {
            driver->TapAt({600, 60}); // the top bar's gold, which opens nothing itself
            Wait(0.1);
        }
        Wait(0.5);
    }

    static size_t Panels() { return Scene::Root().GetAllInChildren<CheatsPanelUiController>().size(); }
};

TEST_F(DeveloperPanel, FiveQuickPressesOpenAPanelAndEachBurstAnother) {
    Presses(4);
    EXPECT_EQ(Panels(), 0u);
    Presses(5);
    EXPECT_EQ(Panels(), 1u);
    Tap("CheatsPanelUiController.close");
    Wait(0.1);
    Presses(5);
    // The sixth tap opens nothing more: with the first panel closed above, the two bursts leave 1
    // + 1 = 2.
    Presses(6);
    EXPECT_EQ(Panels(), 2u);
}

TEST_F(DeveloperPanel, ButtonsActAndCloseThePanelOnlyWhenAskedTo) {
    Presses(5);
    Hero& hero = *Hero::Instance();
    // A new panel closes itself after an action. This tap turns that off, so the same panel serves
    // the next buttons; the second tap on the switch turns it on again, and addLeaf then closes
    // the panel.
    Tap("CheatsPanelUiController.autoCloseTgl");
    Wait(0.5); // so that the presses below are no burst
    const int gold = hero.Gold;
    Tap("CheatsPanelUiController.addGoldX10");
    Wait(0.5);
    Tap("CheatsPanelUiController.addGoldX10");
    Wait(0.5);
    EXPECT_EQ(hero.Gold - gold, 200000);

    driver->Tap(At("CheatsPanelUiController.passHours"));
    driver->Type("1.5");
    driver->Key("Return");
    Wait(0.5);
    Tap("CheatsPanelUiController.toFurture");
    // The field takes hours and cheatTime counts seconds: 1.5 x 3600 = 5400.
    EXPECT_EQ(*TimeSync::cheatTime, 5400);
    Wait(0.5);
    Tap("CheatsPanelUiController.autoCloseTgl");
    Wait(0.5);
    // These two leave it open whatever the switch says.
    Tap("CheatsPanelUiController.backNow");
    EXPECT_EQ(*TimeSync::cheatTime, 0);
    Wait(0.5);
    Tap("CheatsPanelUiController.toFurture");
    // The field still holds 1.5 after backNow, and the shift starts again from 0, so the sum is
    // 5400 and not 10800.
    EXPECT_EQ(*TimeSync::cheatTime, 5400);
    Wait(0.5);
    EXPECT_EQ(Panels(), 1u);
    const int leaves = hero.Leaf;
    Tap("CheatsPanelUiController.addLeaf");
    EXPECT_EQ(hero.Leaf - leaves, 30);
    Wait(0.1);
    EXPECT_EQ(Panels(), 0u);
}

TEST_F(DeveloperPanel, TheLogViewerShowsTheLastFiveNewestFirst) {
    auto& viewer = At("/View Root/Debug Viewer").Need<DebugViewerUiController>();
    Log::Warning("before it was shown");
    viewer.GetNode().Show();
    for (const char* line : {"w1", "w2", "w3"}) Log::Warning(line);
    for (const char* line : {"e1", "e2", "e3"}) Log::Error(line);
    // Each with the calls it was logged from below its message.
    const auto entry = [](std::string colour, std::string message) {
        return testing::AllOf(testing::StartsWith("<color=#" + colour + ">" + message + "\nat "),
                              testing::ContainsRegex("\\+0x[0-9a-f]+ < "), testing::EndsWith("</color>"));
    };
    // Six lines were logged while the viewer was shown and it keeps five, so w1 has dropped out.
    EXPECT_THAT(viewer.Lines(), testing::ElementsAre(entry("FFFFFF", "e3"), entry("FFFFFF", "e2"), entry("FFFFFF", "e1"),
                                                     entry("FFEB04", "w3"), entry("FFEB04", "w2")));
    const std::string newest = viewer.Lines()[0];
    viewer.GetNode().Hide();
    Log::Info("after");
    // A hidden viewer takes in no lines, so its newest entry is still e3.
    EXPECT_EQ(viewer.Lines()[0], newest);
    viewer.GetNode().Show();
    Log::Info("plain");
    EXPECT_EQ(viewer.Lines()[0], "plain");
    TakeErrors();
}

class PlayersGame : public GameTest {};

TEST_F(PlayersGame, HasNoDeveloperPanelWhateverThePresses) {
    StartNewGame();
    for (int i = 0; i < 8; ++i) driver->TapAt({600, 60});
    Wait(1);
    EXPECT_TRUE(Scene::Root().GetAllInChildren<CheatsPanelUiController>().empty());
}

TEST_F(DeveloperPanel, TheVillageButtonsOpenSkillsAndItemsAndAddTwelveSpirits) {
    Presses(5);
    Tap("CheatsPanelUiController.autoCloseTgl");
    Wait(0.5);
    const Hero& hero = *Hero::Instance();
    const auto items = [] { return EquipManager::WeaponModels(); };
    const auto all = [&](auto test) { return std::ranges::all_of(items(), test); };
    ASSERT_FALSE(hero.IsSkillUnlocked("ball1"));
    ASSERT_FALSE(all([](const EquipItemModel* item) { return !item->IsLock(); }));
    // The cases share one game and run in this order, each on what the one before it left behind.
    const struct {
        const char* button;
        std::function<bool()> done;
    } kCases[] = {
        {"unlockSkill", [&] { return hero.IsSkillUnlocked("ball1"); }},
        {"unlockItem", [&] { return all([](const EquipItemModel* item) { return !item->IsLock(); }); }},
        {"lvUpItem", [&] { return all([](const EquipItemModel* item) { return item->lv >= 1; }); }},
        {"maxItem", [&] { return all([](const EquipItemModel* item) { return item->lv == item->MaxLv(); }); }},
    };
    for (const auto& c : kCases) {
        Tap(std::string("CheatsPanelUiController.") + c.button);
        Wait(0.5);
        EXPECT_TRUE(c.done()) << c.button;
    }
    Tap("CheatsPanelUiController.unlockSkill"); // a second press locks them again
    Wait(0.5);
    EXPECT_FALSE(hero.IsSkillUnlocked("ball1"));
    hero.UnlockSkill("ball1", true); // the scrolls decide, not the hero
    EXPECT_FALSE(hero.IsSkillUnlocked("ball1"));

    // With closing switched on again, a panel that stays open can only be addSpirit12's own doing.
    Tap("CheatsPanelUiController.autoCloseTgl");
    Wait(0.5);
    const int spirits = SpiritsController::hasAmount();
    Tap("CheatsPanelUiController.addSpirit12");
    EXPECT_EQ(SpiritsController::hasAmount() - spirits, 12);
    Wait(0.1);
    EXPECT_EQ(Panels(), 1u) << "it leaves the panel open";
}

} // namespace
} // namespace Vellmor::Testing
