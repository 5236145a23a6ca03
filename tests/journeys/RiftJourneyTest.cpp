/*
 * Plays a rift from its window to the return home by tapping through the game's own windows, and
 * checks leaves, rewards, counters and the rift's record on the way. Each test starts from a new
 * game with one rift up in Forest and ten leaves. From there the helpers belong in a fixed order:
 * enter, kill, press return, take the spirits. On a win with spirits the level counts as cleared
 * only after that last step. The later tests turn to leaf videos and their daily claims, stage
 * changes on the map, text overflow and hint points.
 */
#include <cmath>

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/MapUserData.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "platform/local/LocalRewardedVideo.h"
#include "rewards/records/StatsManager.h"
#include "services/ads/VideoOffer.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageEndPopup.h"
#include "stages/exception/ExStageInfo.h"
#include "stages/map/Map.h"
#include "support/GameTest.h"
#include "support/Rifts.h"
#include "support/ScriptedRandom.h"
#include "village/shop/older/SpiritManager.h"
#include "village/spirits/SpiritModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;
using Modules::Map::LoopStage;

constexpr const char* kMap = "/UI/Contents/6 Map";

// A player who has cleared Whisperwood and read of rifts, with one up in Whisperwood: its first rift, whose three
// levels cost 1, 1 and 2 leaves and pay 12, 16 and 34 crystals with factors from 1 to 1.5 on a win, 0.1 to 0.3 on a
// loss. Every draw is the middle of its range.
class RiftJourney : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Rifts::RaiseInForest(*driver);
        ASSERT_TRUE(ExStage::HasException("Forest"));
        // A known start for the leaf counts below: entering the first level leaves 9, entering the
        // third leaves 8.
        Hero::Instance()->Leaf = 10;
    }

    void OpenRiftWindow() { Rifts::OpenForestWindow(*driver); }

    // The draws are fixed only once the player is inside, so entering still uses the game's own,
    // while the rewards of the fight come out the same each run. A failed ASSERT here ends this
    // helper alone; the calling test goes on.
    void EnterRift() {
        OpenRiftWindow();
        ASSERT_TRUE(IsShown("ExStageInfo"));
        Tap("ExStageInfo.enterButton");
        ASSERT_EQ(BaseStage::CurrentStageId(), "Forest_Ex");
        ScriptedRandom::Use();
    }

    // Looks for living enemies again on every frame, so monsters that appear after the first ones
    // are killed too. It ends when the result window shows, and gives up with a failure after 600
    // frames rather than hang.
    void KillAll() {
        for (int frames = 0; !IsShown("ExStageEndPopupWithBonus"); ++frames) {
            ASSERT_LT(frames, 600);
            for (const auto& monster : BaseStage::Current()->GetCurAliveEnemies())
                if (monster && !monster->IsDead()) monster->SetHp(0);
            Wait(Driver::kFrameSeconds);
        }
    }

    // A win with spirits shows them first; the rift goes on when that window closes.
    void TakeSpirits() {
        // With no spirit won this window stays away and the assert fails, so a test with a full
        // collection must not call this helper.
        ASSERT_TRUE(IsShown("ExceptionStageWinSpiritUiView"));
        Tap("ExceptionStageWinSpiritUiView.closeBtn");
        Wait(0.1);
        // The first spirit brought home from a rift has its own page in the story.
        if (IsShown("/View Root/Story Panel")) ReadStory();
    }

    static int Stat(const char* key) { return Core::StatsManager::CurrentStats().Get(key); }
    // Follows the pointer without a check, so the rift must still have its progress. Tests that
    // read the record after the rift has closed go through ExStage::Records() instead.
    static ExStage::Progress& Record() { return *ExStage::GetProgress("Forest"); }

    // The texts logged since the last call; none of them may be an error.
    std::vector<std::string> Logged() {
        std::vector<std::string> texts;
        // Taking the log empties it. A call whose result is dropped therefore clears old lines
        // before a step, and still fails the test if one of them was an error.
        for (const Driver::LogLine& line : driver->TakeLog()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            texts.push_back(line.text);
        }
        return texts;
    }
};

TEST_F(RiftJourney, AWinPaysTheLevelAndGoesBackToTheNormalStage) {
    OpenRiftWindow();
    EXPECT_EQ(TextOf("ExStageInfo.investNo"), "X-1");
    EXPECT_EQ(TextOf("ExStageInfo.progress"), "1/3");
    EXPECT_EQ(TextOf("ExStageInfo.crystal"), "12");
    EXPECT_EQ(TextOf("ExStageInfo.leavesNow"), "10");
    EXPECT_EQ(TextOf("ExStageInfo.leavesAfter"), "9");
    EXPECT_TRUE(Record().clicked);
    Tap("ExStageInfo.enterButton");
    // Must come before the kills: the factor of 1.25 behind the amounts below is the middle of 1
    // to 1.5.
    ScriptedRandom::Use();
    EXPECT_EQ(Hero::Instance()->Leaf, 9);
    EXPECT_EQ(Stat("Stats_7"), 1);
    EXPECT_EQ(Stat("Stats_22"), 1);
    EXPECT_FALSE(IsShown("ExStageInfo"));

    const int crystals = Hero::Instance()->Crystal;
    KillAll();
    const int souls = Hero::Instance()->Soul; // the kills gave levels, and levels souls
    EXPECT_TRUE(IsShown("ExStageEndPopupWithBonus.adsBtn"));
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.crystal"), "15"); // trunc(12 x 1.25)
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.soul"), "7");     // trunc(6 x 1.25)
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.spirit"), "1");   // trunc(1 x 1.25)
    EXPECT_EQ(Stat("Stats_23"), 1);
    EXPECT_EQ(Stat("Stats_25"), 1);

    // A tap beside the window keeps it: the rewards were paid for.
    driver->TapAt({40, 2600});
    Wait(0.2);
    ASSERT_TRUE(IsShown("ExStageEndPopupWithBonus"));
    // The window has only shown the amounts so far; this tap pays them, which is why both counts
    // are taken before it.
    Tap("ExStageEndPopupWithBonus.returnBtn");
    EXPECT_EQ(Hero::Instance()->Crystal - crystals, 15);
    EXPECT_EQ(Hero::Instance()->Soul - souls, 7);
    EXPECT_EQ(Record().clearedLevel, 0); // not before the spirits are taken
    TakeSpirits();
    ASSERT_EQ(SpiritsController::hasAmount(), 1);
    EXPECT_THAT(SpiritsController::models()[0]->GetPlace(), testing::HasSubstr("X-1"));
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(Record().clearedLevel, 1);
    EXPECT_TRUE(ExStage::HasException("Forest"));
    Tap("/UI/Bottom Bar/Tabs/Map");
    EXPECT_EQ(TextOf(std::string(kMap) + "/Stages/Viewport/Content/Forest_Ex/Status"), "2/3");
}

TEST_F(RiftJourney, AFullCollectionTakesNoSpiritsAndTheWindowsSaySo) {
    struct Case {
        int free; // places left in the collection
        const char* shown;
        int taken;
    };
    constexpr Case kCases[] = {{1, "1", 1}, {0, "0", 0}}; // the spirit of the first fills the last place
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.free);
        // Fills the collection up to the wanted number of free places. In the second case the loop
        // adds nothing, as the first case has already left it full.
        while (SpiritsController::hasAmount() < SpiritsController::maxAmount() - c.free)
            SpiritsController::AddCheatSpirit(0, 0);
        const int before = SpiritsController::hasAmount();
        OpenRiftWindow();
        EXPECT_EQ(IsShown("ExStageInfo.spiritMaxHint"), c.free == 0);
        Tap("ExStageInfo.enterButton");
        ScriptedRandom::Use();
        KillAll();
        EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.spirit"), c.shown);
        Tap("ExStageEndPopupWithBonus.returnBtn");
        // With nothing to take, the return button leads straight back to the normal stage, without
        // the spirit window in between.
        if (c.taken > 0) TakeSpirits();
        EXPECT_FALSE(IsShown("ExceptionStageWinSpiritUiView"));
        EXPECT_EQ(SpiritsController::hasAmount() - before, c.taken);
        EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    }
}

TEST_F(RiftJourney, TheSpiritPickListShowsTheSpiritsMadeInTheOlderInventoryAndGoesOnWhenClosed) {
    EnterRift();
    // Number and drop are set by hand and the list is opened without a win, so its length does not
    // hang on a draw. The two spirits are made as the list opens, not when it closes.
    ExStage::BonusSpiritNum = 2;
    ExStage::BonusSpiritDrop = "Forest-1";
    const size_t before = Modules::Village::SpiritManager::SpiritInventory->size();
    Modal::Open("Prefabs/UI/Exception Stage/Spirit Pick", false, true);
    Wait(0.1);
    EXPECT_EQ(Modules::Village::SpiritManager::SpiritInventory->size(), before + 2);
    const std::string list = "ExStageSpiritPopup.spiritListTrans";
    ASSERT_EQ(At(list).ChildCount(), 2);
    const auto& second = At(list).Child(1).Need<Modules::Village::SpiritData>();
    EXPECT_THAT(TextOf("ExStageSpiritPopup.spiritName"), testing::HasSubstr("Lv."));
    EXPECT_THAT(TextOf("ExStageSpiritPopup.spiritListTrans/../../../Info/Effects/Ef1/EfBG/Value"),
                testing::StartsWith("+"));
    driver->Tap(At(list).Child(1));
    Wait(0.1);
    // The space after the name keeps a longer name that merely begins the same way from passing.
    EXPECT_THAT(TextOf("ExStageSpiritPopup.spiritName"), testing::StartsWith(second.Name() + " "));
    EXPECT_EQ(TextOf("ExStageSpiritPopup.expValue"), Format("0/{0}", second.currentLevelMaxExp()));
    Tap("ExStageSpiritPopup.closeButton");
    // Closing the list is what finishes the level: nothing was killed here, yet the level counts
    // and the hero is back home.
    EXPECT_EQ(Record().clearedLevel, 1);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
}

TEST_F(RiftJourney, ALossPaysLittleAndADeathAfterTheWinChangesNothing) {
    EnterRift();
    const int crystals = Hero::Instance()->Crystal;
    Hero::Instance()->SetHp(0);
    Wait(0.2);
    ASSERT_TRUE(IsShown("ExStageEndPopupWithBonus"));
    EXPECT_FALSE(IsShown("ExStageEndPopupWithBonus.adsBtn"));
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.crystal"), "2"); // trunc(12 x 0.2)
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.returnBtn"), "Return");
    EXPECT_EQ(Stat("Stats_24"), 1);
    // The monsters that are left die too late to win.
    for (const auto& monster : BaseStage::Current()->GetCurAliveEnemies())
        if (monster) monster->SetHp(0);
    // Gives a late win time to show itself. Stats_23 counts a win, so it must still be 0 after
    // these kills.
    Wait(3);
    EXPECT_EQ(Stat("Stats_23"), 0);
    Tap("ExStageEndPopupWithBonus.returnBtn");
    EXPECT_EQ(Hero::Instance()->Crystal - crystals, 2);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(Record().clearedLevel, 0);

    EnterRift();
    KillAll();
    Hero::Instance()->SetHp(0);
    Wait(0.2);
    // The 1 is still that of the first loss; a death counted after the win would make it 2. The
    // check below makes sure that this death opened no second result window over the first.
    EXPECT_EQ(Stat("Stats_24"), 1);
    EXPECT_EQ(Scene::Root().GetAllInChildren<UI::ExStageEndPopupWithBonus>().size(), 1u);
}

TEST_F(RiftJourney, AVideoDoublesTheWinAndTheLastLevelClosesTheRift) {
    Record().clearedLevel = 2; // the third level: 34 crystals, 2 leaves
    EnterRift();
    EXPECT_EQ(Hero::Instance()->Leaf, 8);
    const int crystals = Hero::Instance()->Crystal;
    KillAll();
    Logged();
    Tap("ExStageEndPopupWithBonus.adsBtn");
    Wait(5.2);
    EXPECT_THAT(Logged(), testing::Contains("ExBonus: ExBonus, True"));
    ASSERT_TRUE(IsShown("ExStageEndPopupWithBonus"));
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.resultTxt"), "Double Rewards");
    EXPECT_FALSE(IsShown("ExStageEndPopupWithBonus.adsBtn"));
    EXPECT_EQ(TextOf("ExStageEndPopupWithBonus.crystal"), "42"); // one grant shown: trunc(34 x 1.25)
    Tap("ExStageEndPopupWithBonus.returnBtn");
    // Each grant is cut to a whole number before the two are added: 34 x 1.25 = 42.5 gives 42,
    // twice 84. Doubling first would give 85. The spirits go the same way, 2.5 to 2 and then 4,
    // not 5.
    EXPECT_EQ(Hero::Instance()->Crystal - crystals, 84);
    EXPECT_EQ(*ExStage::BonusSpiritNum, 4); // trunc(2 x 1.25), twice
    TakeSpirits();
    EXPECT_EQ(SpiritsController::hasAmount(), 4);

    ASSERT_TRUE(IsShown("ExStageEndPopupWithoutBonus"));
    // The rift is already gone from its area while the closing window is still up. Its record
    // stays in the list with all three levels cleared, as read further down.
    EXPECT_FALSE(ExStage::HasException("Forest"));
    Tap("ExStageEndPopupWithoutBonus.returnBtn");
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(ExStage::Records().front().clearedLevel, 3);
    Wait(1.1);
    ASSERT_TRUE(IsShown("/View Root/Story Panel")); // back home with spirits for the first time
    ReadStory();
    Tap("/UI/Bottom Bar/Tabs/Map");
    EXPECT_FALSE(IsShown(std::string(kMap) + "/Stages/Viewport/Content/Forest_Ex"));
}

TEST_F(RiftJourney, ALevelWonAfterTheRiftsTimeRanOutStillCountsAndClosesIt) {
    Record().clearedLevel = 1;
    EnterRift();
    // Held from before the clock jumps, so that the same record can be read once the rift's time
    // is over.
    ExStage::Progress& record = ExStage::Records().front();
    TimeSync::cheatTime = 9 * 3600; // past its eight hours
    Wait(1.1);
    EXPECT_EQ(record.clearedLevel, 0); // the tick started the ladder again
    KillAll();
    Tap("ExStageEndPopupWithBonus.returnBtn");
    TakeSpirits();
    // The win counts from the ladder that the tick started again, so 0 becomes 1, not 2. One level
    // of three would normally keep the rift open; here it closes because its time has run out.
    EXPECT_EQ(record.clearedLevel, 1);
    ASSERT_TRUE(IsShown("ExStageEndPopupWithoutBonus"));
    Tap("ExStageEndPopupWithoutBonus.returnBtn");
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
}

TEST_F(RiftJourney, TheMapChangesStageAndAsksFirstInsideARift) {
    Tap("/UI/Bottom Bar/Tabs/Map");
    Tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_3");
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_3");
    EXPECT_TRUE(IsShown("/UI/Contents/3 Battle"));

    EnterRift();
    Tap("/UI/Bottom Bar/Tabs/Map");
    Tap(std::string(kMap) + "/Areas/Viewport/Content/Forest");
    Tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_2");
    // Inside a rift a tap on a stage only brings up the question. The stage must not change until
    // the Next button is pressed.
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_Ex");
    ASSERT_TRUE(IsShown("/UI/Modal/Exception Stage Cancel(Clone)"));
    // Staying leaves the stage unchosen, so the same stage asks again on the next tap.
    Tap("/UI/Modal/Exception Stage Cancel(Clone)/panel/ButtonArea/Stay");
    Wait(0.1);
    EXPECT_FALSE(IsShown("/UI/Modal/Exception Stage Cancel(Clone)"));
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_Ex");
    Tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_2");
    ASSERT_TRUE(IsShown("/UI/Modal/Exception Stage Cancel(Clone)"));
    Tap("/UI/Modal/Exception Stage Cancel(Clone)/panel/ButtonArea/Next/Button");
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_2");
    EXPECT_FALSE(IsShown("/UI/Modal/Exception Stage Cancel(Clone)"));
}

// The rift's window opened from the map while the player is inside it offers no second way in.
TEST_F(RiftJourney, InsideARiftItsWindowSaysSoAndTakesNoLeaf) {
    Hero::Instance()->Leaf = 4;
    EnterRift();
    const int leaves = Hero::Instance()->Leaf;
    const Ref<Node> floor = BaseStage::Current()->GetNode(); // a floor started again is a new one
    OpenRiftWindow();
    ASSERT_TRUE(IsShown("ExStageInfo"));
    EXPECT_FALSE(At("ExStageInfo.enterButton").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("ExStageInfo.enterButton"), "Already inside");
    // Calls the window's method directly, past the greyed button, so Enter itself has to refuse.
    // Otherwise a leaf would go and the floor would start anew.
    At("ExStageInfo").Need<UI::ExStageInfo>().Enter(); // as a press that came anyway
    Wait(0.5);
    EXPECT_EQ(Hero::Instance()->Leaf, leaves);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_Ex");
    EXPECT_TRUE(floor);
}

TEST_F(RiftJourney, TheEnterButtonShortOfLeavesIsGreyedAndSaysWhy) {
    Hero::Instance()->Leaf = 0;
    OpenRiftWindow();
    Node& enter = At("ExStageInfo.enterButton");
    EXPECT_FALSE(enter.Need<Button>().IsInteractable());
    EXPECT_EQ(enter.Need<Image>().sprite, Sprite::Load("UI/Kit/ButtonPlain"));
    EXPECT_EQ(TextOf("ExStageInfo.enterButton"), "Too few leaves");
    Hero::Instance()->Leaf = 10;
    // The window is not opened again: its enter button follows the leaf count by itself, both its
    // colour and its text.
    Wait(0.1);
    EXPECT_TRUE(enter.Need<Button>().IsInteractable());
    EXPECT_EQ(enter.Need<Image>().sprite, Sprite::Load("UI/Kit/ButtonRed"));
    EXPECT_EQ(TextOf("ExStageInfo.enterButton"), "Enter");
}

TEST_F(RiftJourney, ARebirthInsideARiftGoesBackToTheStageBeforeIt) {
    const std::string before = BaseStage::CurrentStageId();
    OpenRiftWindow(); // with the game's own draws: the rebirth rolls its rates until they differ
    // Tapped here rather than through EnterRift, which would fix the draws: rates that come out
    // equal each time would keep the rebirth rolling for ever.
    Tap("ExStageInfo.enterButton");
    ASSERT_TRUE(ExStage::IsInExStage());
    Hero::Instance()->AddExp(100'000);
    Tap("/UI/Bottom Bar/Tabs/Status");
    Tap("StatusManager.rebornWndBtn");
    Tap("StatusManager.rebornBtn");
    Wait(3.5);
    EXPECT_EQ(Hero::Instance()->Level, 1);
    EXPECT_EQ(BaseStage::CurrentStageId(), before);
}

TEST_F(RiftJourney, AVideoGivesLeavesUpToTheCapThreeTimesADay) {
    Hero& hero = *Hero::Instance();
    hero._masteredTalents.Set("tl-leaf-max", 6); // a cap of 4 + 6
    // One below the cap, so a draw of 2 or 3 is cut to the single leaf that still fits, and the
    // popup has to name the 1 given, not the number drawn.
    hero.Leaf = 9;
    OpenRiftWindow();
    EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 3 left");
    Logged();
    Tap("ExStageInfo.getLeavesBtn");
    Wait(5.2);
    EXPECT_THAT(Logged(), testing::Contains("LeafBonus: LeafBonus, True"));
    EXPECT_EQ(hero.Leaf, 10); // 1 to 3 drawn, 1 given
    ASSERT_TRUE(IsShown("LeafPopup"));
    EXPECT_EQ(TextOf("LeafPopup.bonusTxt"), "1");
    Tap("LeafPopup.okBtn");
    EXPECT_FALSE(At("ExStageInfo.getLeavesBtn").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Leaves are full");

    for (int video = 2; video <= 3; ++video) {
        hero.Leaf = 0;
        // The next video is not ready at once after the last one, and a tap before that would
        // start none.
        WaitUntil(VideoOffer::IsReady, 11);
        UI::ExStageInfo::Open("Forest"); // the window looks at the leaves when it opens and after each video
        Tap("ExStageInfo.getLeavesBtn");
        Wait(5.2);
        EXPECT_THAT(hero.Leaf, testing::AllOf(testing::Ge(1), testing::Le(3)));
        Tap("LeafPopup.okBtn");
    }
    hero.Leaf = 0;
    WaitUntil(VideoOffer::IsReady, 11);
    UI::ExStageInfo::Open("Forest");
    // Leaves are at 0 and a video is ready, so the used-up claims are the one reason left for a
    // grey button.
    EXPECT_FALSE(At("ExStageInfo.getLeavesBtn").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 0 left");
}

TEST_F(RiftJourney, ALeafVideoThatCanNoLongerPayUsesNoClaimAndSaysSo) {
    Hero& hero = *Hero::Instance();
    hero._masteredTalents.Set("tl-leaf-max", 1); // a cap of 5
    hero.Leaf = 4;
    OpenRiftWindow();
    Wait(0.3);
    Tap("ExStageInfo.getLeavesBtn");
    Wait(1);
    // This brings the hero to the cap after the video has begun. When the reel ends there is no
    // room left to pay into, so the popup shows the text for full leaves without a bonus, and all
    // three claims remain.
    hero.Leaf = 5; // a leaf grows during the reel
    Wait(LocalRewardedVideo::kReelSeconds);
    ASSERT_TRUE(IsShown("LeafPopup"));
    EXPECT_EQ(TextOf("LeafPopup.mainTxt"), Localize::Txt("LeafPopup_Full"));
    EXPECT_FALSE(IsShown("LeafPopup.bonusPanel"));
    EXPECT_EQ(hero.Leaf, 5);
    EXPECT_EQ(hero.GetWatchAdToGetLeafTimes(), 3);
}

TEST_F(RiftJourney, ALeafVideoPaysAlsoWhenItsRiftClosesDuringTheReel) {
    Hero& hero = *Hero::Instance();
    hero._masteredTalents.Set("tl-leaf-max", 6); // a cap of 4 + 6
    hero.Leaf = 0;
    OpenRiftWindow();
    Wait(0.3);
    Tap("ExStageInfo.getLeavesBtn");
    Wait(0.5);
    // The rift is to vanish while the reel plays: it has one second left, and the wait below
    // outlasts that but not the reel. The payout must therefore not depend on the window that
    // started the video.
    Record().DisappearTime = TimeSync::UtcNow().AddSeconds(1);
    Wait(2.5);
    EXPECT_FALSE(IsShown("ExStageInfo")) << "the rift is gone, and its window with it";
    EXPECT_TRUE(IsShown("StandInReel"));
    Wait(LocalRewardedVideo::kReelSeconds);
    ASSERT_TRUE(IsShown("LeafPopup"));
    EXPECT_THAT(hero.Leaf, testing::AllOf(testing::Ge(1), testing::Le(3)));
    // The hero started from 0, so the bonus named in the popup and the leaves now held must be the
    // same number.
    EXPECT_EQ(TextOf("LeafPopup.bonusTxt"), std::to_string(hero.Leaf));
    EXPECT_EQ(hero.GetWatchAdToGetLeafTimes(), 2);
}

// The claims of a day start again on every later date, and only then; a video offered before midnight uses a claim of
// the day on which it began.
TEST_F(RiftJourney, TheLeafVideoClaimsGoByTheWholeDate) {
    Hero& hero = *Hero::Instance();
    // The old shift is cleared first, because UtcNow already contains it. With 100 seconds still
    // in force, the new shift would come out 100 too small. Rounding up means the clock never
    // lands before the wanted moment: a gap of 12.3 seconds becomes 13, at most a second late.
    const auto setNow = [](DateTime now) {
        TimeSync::cheatTime = 0;
        TimeSync::cheatTime = static_cast<int>(std::ceil((now - TimeSync::UtcNow()).TotalSeconds()));
    };

    // Across midnight, whether or not the window looked at the count after it turned.
    hero._masteredTalents.Set("tl-leaf-max", 6); // a cap of 4 + 6
    for (const int day : {5, 6}) {
        const bool lookedAfterMidnight = day == 6;
        SCOPED_TRACE(lookedAfterMidnight);
        // Four seconds before midnight, so that the video begins on one date and ends on the next.
        setNow(DateTime(2026, 1, day, 23, 59, 56));
        Record().DisappearTime = DateTime(2026, 1, day + 1, 1, 0); // the rift stays up
        hero.GetWatchAdToGetLeafTimes();
        while (hero.GetWatchAdToGetLeafTimes() > 1) hero.ReduceWatchAdToGetLeafTimes();
        Wait(0.1); // leaves grow for the hours skipped
        hero.Leaf = 0;
        WaitUntil(VideoOffer::IsReady, 16);
        UI::ExStageInfo::Open("Forest");
        Wait(0.3);
        EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 1 left");
        Tap("ExStageInfo.getLeavesBtn");
        Wait(3.5);
        if (lookedAfterMidnight) {
            // Reading the count in the middle of the reel already turns it to the new day. The
            // video must still not take its claim from these three.
            EXPECT_EQ(hero.GetWatchAdToGetLeafTimes(), 3);
        }
        Wait(LocalRewardedVideo::kReelSeconds - 3);
        EXPECT_GE(hero.Leaf, 1) << "the video pays";
        Tap("LeafPopup.okBtn");
        // One claim was left before midnight. A claim taken from the new day would show 2 here.
        EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 3 left") << "the new day's claims are whole";
        EXPECT_TRUE(WatchVideo("ExStageInfo.getLeavesBtn")); // and are there to use
        Tap("LeafPopup.okBtn");
        EXPECT_EQ(TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 2 left");
        UI::ExStageInfo::Close();
    }

    // Each case uses up the claims at one time and counts them at another. The same date leaves 0,
    // and two minutes into the next gives 3. The last three catch a comparison of only part of the
    // date: the same day number a month later, a smaller day number in a later month (31 to 28),
    // and the same day and month a year on.
    const struct {
        DateTime usedUp, later;
        int left;
    } cases[] = {{DateTime(2026, 2, 10, 12), DateTime(2026, 2, 10, 23, 59), 0},
                 {DateTime(2026, 2, 10, 12), DateTime(2026, 2, 11, 0, 1), 3},
                 {DateTime(2026, 2, 10, 12), DateTime(2026, 3, 10, 12), 3},
                 {DateTime(2026, 1, 31, 12), DateTime(2026, 2, 28, 12), 3},
                 {DateTime(2026, 2, 10, 12), DateTime(2027, 2, 10, 12), 3}};
    for (const auto& [usedUp, later, left] : cases) {
        SCOPED_TRACE(later.ToString());
        setNow(usedUp);
        // Read for its effect: the count has to belong to this date before claims are taken off,
        // or the next read could start it afresh.
        hero.GetWatchAdToGetLeafTimes();
        for (int i = 0; i < Hero::MaxWatchAdToGetLeafTimes; ++i) hero.ReduceWatchAdToGetLeafTimes();
        setNow(later);
        EXPECT_EQ(hero.GetWatchAdToGetLeafTimes(), left);
    }
}

TEST_F(RiftJourney, NoTextOfTheMapOrTheRiftWindowsOverflowsInAnyLanguage) {
    for (const char* language : {"Traditional Chinese", "Japanese", "English", "Simplified Chinese"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        OpenRiftWindow();
        EXPECT_THAT(Overflowing(), testing::IsEmpty());
        Tap("ExStageInfo.enterButton");
        KillAll();
        EXPECT_THAT(Overflowing(), testing::IsEmpty());
        Tap("ExStageEndPopupWithBonus.returnBtn");
        TakeSpirits();
        // Puts the rift back to its first level for the next language. Without this the third win
        // would clear the last level and close the rift, leaving the fourth language no window to
        // open.
        Record().clearedLevel = 0;
        Modal::Open("Prefabs/UI/Exception Stage/Exception Stage Win Complete", false, true)
            .Need<UI::ExStageEndPopupWithoutBonus>()
            .InitUi(false);
        Modal::Open("Prefabs/UI/Exception Stage/Exception Stage Cancel", false, true);
        Wait(0.1);
        EXPECT_THAT(Overflowing(), testing::IsEmpty());
        // Both windows were opened by hand, so they are put away by hand before the next step.
        At("ExStageEndPopupWithoutBonus").Hide();
        At("/UI/Modal/Exception Stage Cancel(Clone)").Hide();
        driver->Background(1800);
        EXPECT_THAT(Overflowing(), testing::IsEmpty());
        Tap("OfflineBonusPopup.okButton");
    }
}

TEST_F(RiftJourney, TheStagePopUpLeadsBackToTheSavedStage) {
    Core::MapUserData::SaveCurrentStage("Forest_4");
    EnterRift();
    UserData::Save("auto"); // a rift is never the place to continue in
    // The save was made inside the rift, yet it must keep the stage stored before, not Forest_Ex.
    EXPECT_EQ(Core::MapUserData::LoadCurrentStage(), "Forest_4");
    Node& popup = Modal::Open("Prefabs/UI/Exception Stage/Popup", false, true);
    Wait(0.1);
    Tap(popup.Path() + "/Panel/Button");
    // The other tests come home to Forest_1; this button goes by the saved stage instead.
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_4");
    EXPECT_FALSE(IsShown("Popup"));
}

TEST_F(RiftJourney, HintPointsMarkOpenStagesNeverEnteredAndTheLastOneTellsTheBottomBar) {
    int cleared = 0;
    UI::Map::OnTraceAllClear.Add([&] { ++cleared; });
    Record().clicked = true; // or the rift's button carries one too
    // Starts from a known set. With the first two stages cleared, Forest_3 is open but never
    // entered, and Forest_4 stays locked until Forest_3 is cleared.
    BaseStage::ClearedStages().Clear();
    BaseStage::ClearedStages().Add("Forest_1");
    BaseStage::ClearedStages().Add("Forest_2");
    Tap("/UI/Bottom Bar/Tabs/Map");
    const auto hinted = [this](const char* stage) {
        const Node* hint = At(std::string(kMap) + "/Stages/Viewport/Content/" + stage).Find("UiHintPoint(Clone)");
        // A stage may have no hint point at all, or one that is hidden; both count as unmarked.
        return hint && hint->IsShownInTree();
    };
    EXPECT_FALSE(hinted("Forest_2"));
    EXPECT_TRUE(hinted("Forest_3"));
    EXPECT_FALSE(hinted("Forest_4")); // still locked
    EXPECT_FALSE(IsShown(std::string(kMap) + "/Areas/Viewport/Content/Bridge"));
    // Entering the stage that carries the only hint point takes it away first: nothing to tell.
    Tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_3");
    EXPECT_EQ(cleared, 0);

    // Clearing this stage opens Forest_4, which now carries the only hint point, as Forest_3 has
    // been entered.
    BaseStage::ClearedStages().Add("Forest_3");
    Tap("/UI/Bottom Bar/Tabs/Map");
    EXPECT_TRUE(hinted("Forest_4"));
    Tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_2"); // another stage: the last hint point goes
    EXPECT_EQ(cleared, 1);
}

} // namespace
} // namespace Vellmor::Testing
