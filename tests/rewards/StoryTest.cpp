/*
 * Checks when the story panel opens, that its pages are shown once, and that their text fits. Cues
 * are raised either by playing or by calling the stage and tab events directly; the panel then
 * shows pages and stores a key in the save, and that key keeps the same cue quiet later. ReadStory
 * clears an open panel so that the next cue starts from a closed one.
 */
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/bars/BottomBarToggleClick.h"
#include "rewards/story/StoryPanelUiController.h"
#include "stages/LoopStage.h"
#include "village/spirits/SpiritsController.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Controllers::Story::StoryPanelUiController;
using Modules::Map::LoopStage;

constexpr const char* kPanel = "StoryPanelUiController";

using StoryTest = GameTest;

TEST_F(StoryTest, TheForestPagesPauseANewGameAndAreReadOnce) {
    Launch();
    Tap("TitlePageUiController.newGameBtn");
    WaitUntil([&] { return IsShown(kPanel); }, 5);
    // Leaves a moment for the pause to take hold, so that the time noted next is the one at which
    // the game stands still.
    Wait(0.1);
    const double pausedAt = Time::Now();
    std::set<std::string> pages;
    // Stops when the panel closes or when a description comes up a second time, so a tap that
    // fails to turn the page ends the loop instead of hanging the test.
    while (IsShown(kPanel) && pages.insert(TextOf("StoryPanelUiController.description")).second) {
        Wait(1);
        EXPECT_EQ(Time::Now(), pausedAt);
        Tap(kPanel);
    }
    EXPECT_GT(pages.size(), 1);
    EXPECT_TRUE(UserData::data().Load("Story/Forest", false));
    Wait(0.1);
    EXPECT_GT(Time::Now(), pausedAt);

    // The second launch has just the save to tell it that the pages were read.
    Launch();
    Tap("TitlePageUiController.continueBtn");
    Wait(2);
    EXPECT_FALSE(IsShown(kPanel));
}

TEST_F(StoryTest, EachCueShowsItsOwnPagesOnce) {
    StartNewGame();
    int riftsOpened = 0;
    StoryPanelUiController::OnExStageOpen.Add([&] { ++riftsOpened; });
    // The cases without a key are near misses: another stage, or the right stage with entering and
    // clearing swapped. They must open nothing.
    const std::pair<std::function<void()>, const char*> cues[] = {
        {[] { LoopStage::OnStoryStageIn("Forest_2"); }, nullptr},
        {[] { LoopStage::OnStoryStageIn("DragonCave_25"); }, nullptr},
        {[] { LoopStage::OnStoryStageClear("Bridge_2"); }, nullptr},
        {[] { LoopStage::OnStoryStageIn("Bridge_2"); }, "Story/Exception-1"},
        {[] { LoopStage::OnStoryStageClear("DragonCave_25"); }, "Story/Ending-1"},
        {[] { LoopStage::OnStoryTutorialSpirit(); }, "Story/Spirit"},
        {[] { BottomBarToggleClick::OnStoryTutorialReborn(); }, "Story/Reborn-1"}};
    for (const auto& [cue, key] : cues) {
        cue();
        EXPECT_EQ(IsShown(kPanel), key != nullptr);
        EXPECT_TRUE(!key || UserData::data().KeyExists(key)) << key;
        ReadStory();
        // The same cue again, after its pages were read, must be silent.
        cue();
        EXPECT_FALSE(IsShown(kPanel));
    }
    // Seven cues are raised twice each, yet the rift opens once.
    EXPECT_EQ(riftsOpened, 1);
}

TEST_F(StoryTest, TheSpiritPageWaitsForASpiritBroughtBackFromARift) {
    StartNewGame();
    int cues = 0;
    LoopStage::OnStoryTutorialSpirit.Add([&] { ++cues; });
    // Returns the cues counted during this one entry and sets the count back to zero, so each
    // expectation stands alone. The conditions are then met one by one: a rift, a spirit, and the
    // battle page in view.
    const auto enter = [&] {
        LoopStage::Enter("Forest_1");
        Wait(0.1);
        return std::exchange(cues, 0);
    };
    EXPECT_EQ(enter(), 0); // no rift yet, and no spirit
    UserData::data().Save("Story/Exception-1", true);
    EXPECT_EQ(enter(), 0); // through a rift, but empty-handed
    SpiritsController::AddCheatSpirit(1, 1);
    Tap("/UI/Bottom Bar/Tabs/Status");
    EXPECT_EQ(enter(), 0); // away from the battle
    Tap("/UI/Bottom Bar/Tabs/Battle");
    ReadStory(); // the rebirth page may come first
    EXPECT_EQ(enter(), 1);
    EXPECT_TRUE(IsShown(kPanel));
    EXPECT_TRUE(UserData::data().KeyExists("Story/Spirit"));
    ReadStory();
    // Everything still holds, but the page has been read, so the cue is not raised again.
    EXPECT_EQ(enter(), 0);
}

TEST_F(StoryTest, EveryPageFitsInEveryLanguage) {
    Launch();
    // The panel is shown directly, without a cue, so that each row's four texts can be measured in
    // the real box.
    At(kPanel).Show();
    Text& description = At("StoryPanelUiController.description").Need<Text>();
    for (const auto& row : GameManager::Config().story.dataArray) {
        for (const std::string& text : {row.sc, row.tc, row.jp, row.en}) {
            description.SetText(text);
            EXPECT_FALSE(description.Overflows()) << text;
        }
    }
}

} // namespace
} // namespace Vellmor::Testing
