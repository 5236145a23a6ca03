/*
 * Checks when the red hint dots light and go out. Game events are raised directly or by setting a
 * flag, RedPointManager keeps the state of each dot under a key, and the tabs draw it. Some dots
 * light at once, while others stay pending until their page is shown, so the order of taps and
 * events is what these tests are about. The short waits give the manager and the pages a frame or
 * more to react.
 */
#include "combat/creatures/Hero.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiManager.h"
#include "rewards/hints/RedPointManager.h"
#include "rewards/records/Achievement.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "stages/LoopStage.h"
#include "stages/MonsterStatistics.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollItemModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Key = RedPointManager::FixKey;

class HintDots : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Wait(0.2);
    }
    static RedPointManager& Dots() { return *RedPointManager::Instance(); }
    // The state kept by the manager, which may be lit while nothing is drawn; Drawn looks at the
    // screen instead. The two differ under a tab's lock.
    static bool On(Key key) { return Dots().IsOn(key); }
    bool Drawn(const std::string& tab) { return IsShown(tab + "/RedPoint"); }
};

TEST_F(HintDots, ADotLightsOnlyWhileItsTabIsClosedAndGoesWhenTheTabOpens) {
    Core::Creatures::Hero::OnLevelUp();
    Wait(0.1);
    EXPECT_TRUE(Drawn("/UI/Bottom Bar/Tabs/Skill"));
    Tap("/UI/Bottom Bar/Tabs/Skill");
    Wait(0.1);
    EXPECT_FALSE(On(Key::skill));
    EXPECT_FALSE(Drawn("/UI/Bottom Bar/Tabs/Skill"));
    Core::Creatures::Hero::OnLevelUp(); // while the page is open
    Wait(0.1);
    EXPECT_FALSE(On(Key::skill));
}

class HintDotsOnLocks : public HintDots {
protected:
    // Set in the constructor because SetUp starts the game, and the locks must be there from that
    // start.
    HintDotsOnLocks() { withTutorials = true; }
};

TEST_F(HintDotsOnLocks, ALockedTabKeepsItsDotUnderTheLockUntilTheLockGoes) {
    ASSERT_TRUE(IsShown("/UI/Bottom Bar/Tabs/Skill/grow"));
    Core::Creatures::Hero::OnLevelUp();
    Wait(0.1);
    EXPECT_TRUE(On(Key::skill));
    EXPECT_FALSE(Drawn("/UI/Bottom Bar/Tabs/Skill"));
    TutorialsManager::Instance()->Skip(); // takes every lock away
    Wait(0.1);
    EXPECT_TRUE(Drawn("/UI/Bottom Bar/Tabs/Skill"));
}

// The stage is remembered in the save when its boss first lights the dot. Opening the battle tab
// puts the dot out, and a second call for the same stage finds the record and does not light it
// again, so the list still holds one entry.
TEST_F(HintDots, TheBossLightsTheBattleDotOnceEverForAStage) {
    Tap("/UI/Bottom Bar/Tabs/Map");
    Modules::Map::LoopStage::OnShowBossBtn();
    EXPECT_TRUE(On(Key::battle));
    Tap("/UI/Bottom Bar/Tabs/Battle");
    Wait(0.1);
    Tap("/UI/Bottom Bar/Tabs/Map");
    Modules::Map::LoopStage::OnShowBossBtn();
    EXPECT_FALSE(On(Key::battle));
    EXPECT_EQ(UserData::data().Load<std::vector<std::string>>("RedPoint_tempStage").size(), 1u);
}

TEST_F(HintDots, AnAchievementTierLightsTheBookOnceAndTheTabWhenTheBookIsShown) {
    struct Case {
        int tier;
        bool lit;
    };
    // The same tier reported twice counts once, but the next tier of the same achievement is news
    // again.
    constexpr Case kCases[] = {{0, true}, {0, false}, {1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tier);
        // Puts the book's dot out by hand, so that a lit dot after the event can only come from
        // this case.
        Dots().SetToggle(Key::book, false);
        Core::Achievement::OnComplete("Achievement_1", c.tier);
        EXPECT_EQ(On(Key::book), c.lit);
        Tap("/UI/Bottom Bar/Tabs/Book");
        // Goes to another tab of the book, because opening the achievement tab itself would put
        // out the dot that is checked next.
        Tap("/UI/Contents/5 Book/Tab/Stats");
        Wait(0.2);
        EXPECT_EQ(On(Key::achievement), c.lit);
        Tap("/UI/Bottom Bar/Tabs/Battle");
        Wait(0.1);
    }
    // A showing with nothing new puts the tab's dot out.
    Tap("/UI/Bottom Bar/Tabs/Book");
    Wait(0.2);
    EXPECT_FALSE(On(Key::achievement));
}

TEST_F(HintDots, ANewMonsterLightsOnlyTheIllustrationTab) {
    Modules::Book::MonsterStatistics::OnRedPoint("Acorn");
    EXPECT_TRUE(On(Key::illustration));
    EXPECT_FALSE(On(Key::book));
}

TEST_F(HintDots, NewArmourLightsTheVillageAtOnceAndItsTabWhenThePageIsNextShown) {
    // Both flags are set before the page is shown, so one showing has to deal with an open tab and
    // a closed one.
    EquipManager::ArmorModels().front()->someThingNew = true;
    EquipManager::WeaponModels().front()->someThingNew = true;
    Wait(0.1);
    EXPECT_TRUE(On(Key::village));
    EXPECT_FALSE(On(Key::armor));
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.2);
    EXPECT_TRUE(On(Key::armor));
    EXPECT_FALSE(On(Key::weapon)) << "the page opens on its weapon tab, so that one stays pending";
    Tap("/UI/Contents/4 Village/Tabs/Armor");
    Wait(0.1);
    EXPECT_FALSE(On(Key::armor));
}

TEST_F(HintDots, ANewSpiritLightsItsTabAtOnceAndTheVillageWhenThePageIsShownElsewhere) {
    ::Vellmor::Node& page = At("/UI/Contents/4 Village");
    // The village page shown while its tab is off, as the start of the game does to build its lists.
    const auto showPageElsewhere = [&] {
        // The helper only makes sense with the village tab off. Otherwise the page would count as
        // opened by the player and the dot would stay pending.
        ASSERT_FALSE(UiManager::ToggleOf(UiManager::Panel::Village).IsOn());
        page.Show();
        Wait(0.1); // the page tells of itself one frame after it is shown
        page.Hide();
    };
    SpiritsController::OnNewSpirit();
    EXPECT_TRUE(On(Key::spirit));
    EXPECT_FALSE(On(Key::village)) << "it waits for the page";
    showPageElsewhere();
    EXPECT_TRUE(On(Key::village));

    // Shown through its own tab, the page leaves the village dot pending; the next showing elsewhere lights it.
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.1);
    Tap("/UI/Bottom Bar/Tabs/Battle");
    SpiritsController::OnNewSpirit();
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.1);
    Tap("/UI/Bottom Bar/Tabs/Battle");
    Wait(0.1);
    EXPECT_FALSE(On(Key::village)) << "the page was shown with its tab open";
    showPageElsewhere();
    EXPECT_TRUE(On(Key::village)) << "still pending";
}

TEST_F(HintDots, AScrollReadBeforeTheSkillPageWasOpenedMarksItsSkillOnceThePageShows) {
    // The skill page has not been shown yet, so the mark must be kept until its node can draw it.
    ScrollItemModel::OnUpgradeFinish("sc-ball1", "ball1");
    Tap("/UI/Bottom Bar/Tabs/Skill");
    Wait(0.2);
    const std::string hint = "SkillManager.battleSkillContent/ball1/UiHintPoint";
    EXPECT_TRUE(IsShown(hint));
    Tap("SkillManager.battleSkillContent/ball1");
    Wait(0.1);
    EXPECT_FALSE(IsShown(hint)) << "selecting the node takes it away";
}

TEST_F(HintDots, AStoredRecordThatLacksADotIsCompleted) {
    OrderedMap<std::string, RedPointModel> old;
    // A record with a single dot in it, as a save might hold that knows fewer dots than the game.
    old.Set("skill", RedPointModel{});
    UserData::data().Save("RedPoint_fix", old);
    // Kill would lose the changed record if it were not written to the disk first.
    UserData::Save("test");
    Kill();
    Launch();
    Continue();
    const auto stored = UserData::data().Load<OrderedMap<std::string, RedPointModel>>("RedPoint_fix");
    // The one stored dot and the thirteen added on loading.
    EXPECT_EQ(stored.size(), 14u);
}

} // namespace
} // namespace Vellmor::Testing
