/*
 * Plays through the guide that leads a new player: its steps, the bubbles that point at controls,
 * and the locks on controls whose lesson is still to come. Progress is a list of flags, one per
 * step, and tests reach a later step by storing flags and launching again. From there the current
 * step decides which bubble is up, while finished steps take their locks away. Steps begin and
 * bubbles move over several frames, so checks follow a wait, often one for the step and its bubble
 * together.
 */
#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "foundation/Calc.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/dev/CheatsManager.h"
#include "rewards/tutorials/TutorialsLogView.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;

// Fixture with the guide switched on. The manager is asked for anew at each use, because a test
// may launch the game more than once.
class TutorialsTest : public GameTest {
protected:
    TutorialsTest() { withTutorials = true; }
    TutorialsManager& Tutorials() { return *TutorialsManager::Instance(); }
    std::vector<bool> Stored() { return UserData::data().Load<std::vector<bool>>(TutorialsManager::SaveKey); }
    // Continues the game with these flags stored, the rest of the table's rows not done.
    void ContinueWith(std::vector<bool> flags) {
        // Has to come before the launch, since the continued game takes its progress from the
        // save.
        UserData::data().Save(TutorialsManager::SaveKey, flags);
        Launch();
        Continue();
    }
    // A set whose node is gone counts as unlocked. An unknown name is reported as a failure,
    // because a plain false would let a misspelt name pass as an open lock.
    bool Locked(std::string_view name) {
        for (const auto& set : Tutorials().UnlockSets()) {
            if (set.name == name) return static_cast<bool>(set.go);
        }
        ADD_FAILURE() << "no lock target " << name;
        return false;
    }
};

TEST_F(TutorialsTest, ANewGameStoresOneOpenFlagPerRowAndAShortRecordIsPadded) {
    StartNewGame();
    EXPECT_EQ(Stored(), std::vector<bool>(TutorialsManager::kSteps, false));
    EXPECT_TRUE(Locked("grow"));

    // Two done and one open: the remaining rows are filled up as not done, in memory at first,
    // while the save keeps its three flags.
    ContinueWith({true, true, false});
    EXPECT_EQ(std::ssize(Tutorials().OverStep()), TutorialsManager::kSteps);
    EXPECT_TRUE(Tutorials().OverStep()[1]);
    EXPECT_FALSE(Locked("grow")); // its step is done
    EXPECT_TRUE(Locked("map"));
    EXPECT_EQ(std::ssize(Stored()), 3); // until a step finishes

    // With nothing left to teach, the locks go and the manager switches itself off.
    ContinueWith(std::vector<bool>(TutorialsManager::kSteps, true));
    Wait(0.1);
    for (const auto& set : Tutorials().UnlockSets()) EXPECT_FALSE(set.go) << set.name;
    EXPECT_FALSE(Tutorials().IsEnabled());
}

TEST_F(TutorialsTest, ABubbleMakesWayForAWindowOverItsTarget) {
    StartNewGame();
    Wait(0.5);
    // Searches the scene afresh on each call, so the count is right after windows open and close.
    const auto bubbles = [this] { return At("/UI").GetAllInChildren<TutorialsLogView>(); };
    ASSERT_EQ(std::ssize(bubbles()), 1);
    EXPECT_EQ(bubbles()[0]->GetNode().Opacity(), 1);
    Tap("/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus");
    Wait(0.2);
    // The bubble is faded out, not removed: it is still found in the scene, and comes back once
    // the window closes.
    EXPECT_EQ(bubbles()[0]->GetNode().Opacity(), 0);
    Tap("/UI/Bonus/Window/Frame/Close");
    Wait(0.2);
    EXPECT_EQ(bubbles()[0]->GetNode().Opacity(), 1);
}

TEST_F(TutorialsTest, ALockShowsItsHintForASecondAndASecondLockReplacesIt) {
    StartNewGame();
    Tap("/UI/Bottom Bar/Tabs/Skill/grow");
    Node* first = Tutorials().LockInfoGo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Need<TutorialsLogView>().text->GetText(), "Opens when Tam reaches level 2.");
    // Half a second in, the first hint is still up, so the next tap has to replace it.
    Wait(0.5);
    Tap("/UI/Bottom Bar/Tabs/Map/map");
    Wait(Driver::kFrameSeconds);
    EXPECT_EQ(std::ssize(At("/UI").GetAllInChildren<TutorialsLogView>()), 2); // the battle page's bubble and the hint
    EXPECT_NE(Tutorials().LockInfoGo(), first);
    EXPECT_EQ(Tutorials().LockInfoGo()->Scale(), (Vec2{-1, 1})); // that row's bubble leans left
    // A little more than the second for which a hint stays, counted from the second tap.
    Wait(1.1);
    EXPECT_FALSE(Tutorials().LockInfoGo());

    Tap("/UI/Contents/3 Battle/Upper/Shortcuts/Map/mapEntry"); // the same row's lock near the top of the screen
    EXPECT_EQ(Tutorials().LockInfoGo()->Scale(), (Vec2{-1, -1})) << "turned over, below its control";
}

TEST_F(TutorialsTest, TheBattleBubbleLeavesTheShortcutsOfThePageFree) {
    StartNewGame();
    Wait(0.5);
    // The bounds below are meaningful just for the battle page's bubble, so any other step ends
    // the test here.
    ASSERT_EQ(Tutorials().CurStep(), 17);
    const Bounds world = Tutorials().InfoGo()->WorldBounds(); // a mirrored bubble has its corners swapped
    // Sorts the corners. A bubble mirrored in x might report 300 to 100; taking the smaller and
    // larger gives 100 to 300, without which the overlap test would go wrong.
    const Bounds bubble{{std::min(world.min.x, world.max.x), std::min(world.min.y, world.max.y)},
                        {std::max(world.min.x, world.max.x), std::max(world.min.y, world.max.y)}};
    // Hidden shortcuts are passed over, as a bubble cannot cover what is not on the screen.
    for (const Node* shortcut : At("/UI/Contents/3 Battle/Upper/Shortcuts").Children()) {
        if (!shortcut->IsShownInTree()) continue;
        EXPECT_FALSE(bubble.Intersects(shortcut->WorldBounds())) << shortcut->Name();
    }
}

TEST_F(TutorialsTest, AShownBubbleAndHintTakeTheNewLanguage) {
    StartNewGame();
    Wait(0.5);
    ASSERT_EQ(Tutorials().CurStep(), 17);
    Tap("/UI/Bottom Bar/Tabs/Skill/grow");
    const auto textOf = [](Node* bubble) { return bubble->Need<TutorialsLogView>().text->GetText(); };
    ASSERT_EQ(textOf(Tutorials().LockInfoGo()), "Opens when Tam reaches level 2.");
    // No wait follows: both texts must change with the language itself, not when the bubble is
    // next made.
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    const auto& rows = GameManager::Config().tutorialsInfo.dataArray;
    // Row 17 belongs to the step now running and row 0 to the lock that was tapped. The table's
    // text goes through the same replacement before it is compared.
    EXPECT_EQ(textOf(Tutorials().InfoGo()), Calc::StringReplace(rows[17].textJp));
    EXPECT_EQ(textOf(Tutorials().LockInfoGo()), Calc::StringReplace(rows[0].hintJp));
}

TEST_F(TutorialsTest, AStepWhoseControlGoesAwayEndsAsDoneAndIsReported) {
    StartNewGame();
    Tap("/UI/Bottom Bar/Tabs/Book");
    WaitUntil([&] { return Tutorials().CurStep() == 18 && Tutorials().InfoGo(); }, 2);
    // Throws away the events so far, so that the report found below stems from the end of this
    // step.
    TakeEvents();
    Tap("/UI/Bottom Bar/Tabs/Status"); // the book's upper part is no longer shown
    WaitUntil([&] { return Tutorials().OverStep()[18]; }, 1);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr(R"(guide{"guide_id":18,"guide_name":"Book")")));
    EXPECT_TRUE(Stored()[18]);
}

TEST_F(TutorialsTest, TheBookBubbleLeavesTheDescriptionFreeAndKeepsToItsTargetWhenThatMoves) {
    StartNewGame();
    Tap("/UI/Bottom Bar/Tabs/Book");
    WaitUntil([&] { return Tutorials().CurStep() == 18 && Tutorials().InfoGo(); }, 2);
    Node& bubble = *Tutorials().InfoGo();
    // Works out the bounds at the time of the call.
    const auto box = [&] { // a mirrored bubble has its corners swapped
        const Bounds world = bubble.WorldBounds();
        return Bounds{{std::min(world.min.x, world.max.x), std::min(world.min.y, world.max.y)},
                      {std::max(world.min.x, world.max.x), std::max(world.min.y, world.max.y)}};
    };
    EXPECT_FALSE(box().Intersects(At("/UI/Contents/5 Book/Pages/Monsters/Upper/Story").WorldBounds()));
    // Keeps the first check honest: a bubble somewhere off the page would leave the description
    // free as well.
    EXPECT_TRUE(box().Intersects(At("/UI/Contents/5 Book").WorldBounds()));

    // As a scrolled page does, the target goes elsewhere; the bubble goes along, bobbing as before.
    Node& pages = At("/UI/Contents/5 Book/Pages");
    const Vec2 before = bubble.Position();
    RectPlacement moved = pages.Placement();
    moved.offset = moved.offset + Vec2{-120, 300};
    pages.SetPlacement(moved);
    // A single frame is enough, so the bubble must follow at once instead of gliding after its
    // target.
    Wait(Driver::kFrameSeconds);
    EXPECT_FLOAT_EQ(bubble.Position().x, before.x - 120);
    // The bobbing is vertical, so x is compared exactly while y is given room for the swing.
    EXPECT_NEAR(bubble.Position().y, before.y + 300, 10.5);
}

TEST_F(TutorialsTest, TheBookBubbleEndsItsStepWhenItIsTapped) {
    StartNewGame();
    Tap("/UI/Bottom Bar/Tabs/Book");
    WaitUntil([&] { return Tutorials().CurStep() == 18 && Tutorials().InfoGo(); }, 2);
    // Taps the bubble itself, not the control it points at.
    driver->Tap(*Tutorials().InfoGo());
    WaitUntil([&] { return Tutorials().OverStep()[18]; }, 1);
    EXPECT_FALSE(Tutorials().InfoGo());
}

TEST_F(TutorialsTest, TheAreaBubbleRidesTheScrolledListAndGoesWhenItsAreaIsScrolledAway) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.6f); // areas enough to fill more than the list's width
    // Everything is done except the rift step and the area step after it, so the guide goes
    // straight to those two.
    std::vector<bool> flags(TutorialsManager::kSteps, true);
    flags[12] = flags[13] = false;
    ContinueWith(flags);
    // Stores the mark of the rift story, which lets step 12 begin; opening the map then leads on
    // to step 13.
    UserData::data().Save("Story/Exception-1", true);
    Wait(0.5);
    ReadStory();
    Tap("/UI/Bottom Bar/Tabs/Map");
    WaitUntil([&] { return Tutorials().CurStep() == 13 && Tutorials().InfoGo(); }, 2);
    // Held as a Ref so that the later assertions can tell a bubble that has been removed from one
    // that is merely invisible.
    const Ref<Node> bubble = Tutorials().InfoGo();
    Node& list = At("/UI/Contents/6 Map/Areas/Viewport/Content");
    const auto centre = [&] { return list.Child(0).WorldBounds().Center().x; };
    // The map opened on the area being played, far along the list: the first area is out of view, and so is its
    // bubble, until the list is dragged back to its start (by its right end, so that no area is chosen).
    Wait(0.1);
    EXPECT_EQ(bubble->Opacity(), 0);
    const Bounds view = list.Parent()->WorldBounds();
    // Sixty units in from the right edge of the view. World heights count upwards and the driver's
    // downwards, hence the subtraction: on a screen 1000 high, a centre at 300 is touched at 700.
    const Vec2 from{view.max.x - 60, kScreenSize.y - view.Center().y};
    for (int i = 0; i < 3; ++i) driver->Drag(from, from + Vec2{900, 0});
    Wait(1);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Opacity(), 1);
    // The distance between bubble and area is noted here, and must be the same after the list has
    // moved.
    const float offset = bubble->Position().x - centre();
    const float start = centre();

    driver->Drag(from, from + Vec2{-200, 0});
    Wait(1);
    ASSERT_TRUE(bubble);
    // Makes sure that the list really moved; a bubble beside a list that stayed put would pass the
    // next check for nothing.
    EXPECT_LT(centre(), start - 100) << "the list scrolled";
    EXPECT_NEAR(bubble->Position().x - centre(), offset, 0.5f);
    // Up to 2400 units to the left, enough to push the first area past the left edge of the view.
    for (int i = 0; i < 3; ++i) driver->Drag(from, from + Vec2{-800, 0});
    Wait(1);
    ASSERT_TRUE(bubble);
    EXPECT_LT(list.Child(0).WorldBounds().max.x, view.min.x);
    EXPECT_EQ(bubble->Opacity(), 0) << "its area is out of the list's view";
}

TEST_F(TutorialsTest, TheRiftStepGivesItsGiftOnceWhileItWaitsForTheMapTab) {
    StartNewGame();
    std::vector<bool> flags(TutorialsManager::kSteps, true);
    flags[12] = flags[13] = false;
    ContinueWith(flags);
    Hero& hero = *Hero::Instance();
    const int souls = hero.Soul, leaves = hero.Leaf, pouch = hero.GetTalentLv("tl-leaf-max");
    // Without the tab the step has nothing to point at, so it stays current with no bubble. That
    // is the state in which a gift tied to the step's start could be given over and over.
    At("/UI/Bottom Bar/Tabs/Map").Hide();
    UserData::data().Save("Story/Exception-1", true);
    // Half a second is many frames of waiting, yet the pouch has risen by one level and the leaves
    // by one.
    Wait(0.5);
    EXPECT_EQ(Tutorials().CurStep(), 12);
    EXPECT_FALSE(Tutorials().InfoGo());
    EXPECT_EQ(hero.GetTalentLv("tl-leaf-max"), pouch + 1);
    EXPECT_EQ(hero.Leaf, leaves + 1);
    EXPECT_LT(hero.Soul, souls + 50); // the pouch's first level cost souls
    const int afterGift = hero.Soul;

    // Now the bubble can appear, and its coming must not bring the gift a second time.
    At("/UI/Bottom Bar/Tabs/Map").Show();
    Wait(0.1);
    ASSERT_TRUE(Tutorials().InfoGo());
    EXPECT_EQ(hero.Soul, afterGift);
    EXPECT_EQ(hero.GetTalentLv("tl-leaf-max"), pouch + 1);

    // A restart before the step is over begins it again, but gives nothing again.
    UserData::Save("auto");
    Launch();
    Continue();
    Wait(0.5);
    EXPECT_EQ(Tutorials().CurStep(), 12);
    // The hero is asked for again, as the reference above was taken before the new launch.
    EXPECT_EQ(Hero::Instance()->GetTalentLv("tl-leaf-max"), pouch + 1);
}

TEST_F(TutorialsTest, SkippingForgetsEveryStepTakesTheLocksAwayAndStops) {
    // Must be set before the game starts, for the developer panel to be there at all.
    options.dev = true;
    StartNewGame();
    Wait(1); // reading the opening story was a burst of presses too
    // Closes any developer panel that is open, since it could lie over the controls tapped next.
    const auto closePanels = [this] {
        for (auto* panel : Scene::Root().GetAllInChildren<CheatsPanelUiController>()) panel->Close();
        Wait(0.1);
    };
    closePanels();
    // Looks for the sale pack in the bonus window and closes the window again, so that later taps
    // reach the tabs.
    const auto salePackOffered = [this] {
        Tap("/UI/Bottom Bar/Tabs/Battle");
        Tap("/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus");
        const bool offered = IsShown("SubBonusUi.salePackTgl");
        Tap("SubBonusUi.closeBtn");
        return offered;
    };
    EXPECT_FALSE(salePackOffered()); // before the spirit story
    Tap("/UI/Bottom Bar/Tabs/Book");
    Wait(0.2);
    // At least one step is done by now; without that, finding every flag open after the skip would
    // show nothing.
    ASSERT_TRUE(Stored()[17]);
    for (int press = 0; press < 5; ++press) { // the developer panel
        driver->TapAt({600, 60});
        Wait(0.1);
    }
    Wait(0.5);
    Tap("CheatsPanelUiController.skipTutorial");
    closePanels();
    EXPECT_TRUE(Tutorials().isCheatSkip);
    EXPECT_FALSE(Tutorials().InfoGo());
    // Skipping does not mark the steps as done but sets them back to open. The locks stay away
    // because of the skip, not because of the flags.
    EXPECT_EQ(Stored(), std::vector<bool>(TutorialsManager::kSteps, false));
    Tap("/UI/Bottom Bar/Tabs/Map"); // no lock covers it any more
    Wait(0.1);
    EXPECT_FALSE(Tutorials().IsEnabled());
    EXPECT_TRUE(salePackOffered()); // a developer may look at it early

    // The skip does not outlive the launch. The save holds open flags, so the guide starts over
    // and the map is locked again.
    Launch();
    Continue();
    EXPECT_TRUE(Locked("map"));
    EXPECT_FALSE(Tutorials().isCheatSkip);
}

} // namespace
} // namespace Vellmor::Testing
