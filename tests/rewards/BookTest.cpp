/*
 * Checks the book's pages against the records behind them: statistics, achievements, monster
 * illustrations and the diary. The tests change a record through the managers or the save, open
 * the matching tab and read its text. Several pages take in changes only when they are shown, so a
 * test leaves for the battle and comes back before it looks again.
 */
#include "combat/CombatTest.h"
#include "foundation/save/UserData.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/StatsManager.h"
#include "stages/LoopStage.h"

namespace Vellmor::Testing {
namespace {

using Core::Achievement;
using Core::AchievementManager;
using Core::StatsManager;
using Modules::Map::LoopStage;
using testing::HasSubstr;

class BookTest : public GameTest {
protected:
    BookTest() { StartNewGame(); }
    // The book has to be opened first, because its tabs sit on the panel that the toggle shows.
    void OpenTab(const std::string& name) {
        Tap("UiManager.bookToggle");
        Tap("UiManager.bookPanel/Tab/" + name);
    }
};

// Stats_4 adds up, 3 + 2 = 5, while Stats_25 keeps the highest, 3. Two additions of INT32_MAX must
// stop at the limit instead of wrapping round, and the page shows at most 999999999.
TEST_F(BookTest, CountersAddUpOrKeepTheirHighestWithinTheLimitAndSurviveARestart) {
    for (const int value : {3, 2}) {
        StatsManager::CounterUpdate("Stats_4", value);
        StatsManager::CounterUpdate("Stats_25", value);
    }
    for (int i = 0; i < 2; ++i) {
        StatsManager::CounterUpdate("Stats_6", INT32_MAX);
        AchievementManager::CounterUpdate("Achievement_15", INT32_MAX);
    }
    StatsManager::CounterUpdate("Stats_1", 3725);
    EXPECT_THROW(StatsManager::CounterUpdate("Stats_99", 1), std::runtime_error);
    Launch();
    Continue();
    EXPECT_EQ(AchievementManager::Find("Achievement_15").Progress(), INT32_MAX);
    OpenTab("Stats");
    EXPECT_EQ(TextOf("BookManager/**/Stats_2/Value"), "2");
    EXPECT_EQ(TextOf("BookManager/**/Stats_4/Value"), "5");
    EXPECT_EQ(TextOf("BookManager/**/Stats_25/Value"), "3");
    EXPECT_EQ(TextOf("BookManager/**/Stats_6/Value"), "999999999");
    // 3725 s is 1 h 2 min 5 s. Only the start is compared, because the play time goes on counting.
    EXPECT_THAT(TextOf("BookManager/**/Stats_1/Value"), testing::StartsWith("1:2:"));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
}

TEST_F(BookTest, TiersAreClaimedOneByOneAndTheRowSinksWhenAllAreDone) {
    // Stops the battle, so that the soul differences below come from the rewards alone.
    LoopStage::Current()->SetEnabled(false);
    Achievement& spender = AchievementManager::Find("Achievement_18");
    const auto& row = spender.Row();
    OpenTab("Achievement");
    Tap("AchievementUI.content/Achievement_18/Buttons/Claim");
    EXPECT_EQ(spender.CompeletCount(), 0);

    // One spending that reaches the highest goal completes every tier at once, yet each must still
    // be claimed separately and in order.
    Hero::Instance()->ReduceCrystal(row.goal.back(), "test");
    Wait(0.1);
    EXPECT_EQ(At("AchievementUI.content").Child(0).Name(), row.key);
    for (size_t tier = 0; tier < row.goal.size(); ++tier) {
        const int before = Hero::Instance()->Soul;
        // Only the last tier is taken by video. With three tiers, the first two pay their reward
        // once and the third pays it twice.
        const bool doubled = tier + 1 == row.goal.size();
        if (doubled) {
            Tap("AchievementUI.content/Achievement_18/Buttons/Video");
            WaitUntil([&] { return spender.Status() == Achievement::StatusType::AllComplete; }, 10);
        } else {
            Tap("AchievementUI.content/Achievement_18/Buttons/Claim");
        }
        EXPECT_EQ(Hero::Instance()->Soul - before, row.reward[tier] * (doubled ? 2 : 1));
    }
    Wait(0.1);
    EXPECT_EQ(At("AchievementUI.content").Children().back()->Name(), row.key);
    EXPECT_EQ(StatsManager::CurrentStats().At("Stats_3"), std::ssize(row.goal));
    const int souls = Hero::Instance()->Soul;
    // Called directly, past the buttons: a finished achievement must pay nothing more.
    AchievementManager::GetReward(spender, false);
    EXPECT_EQ(Hero::Instance()->Soul, souls);
}

TEST_F(BookTest, ATapOnAMonsterOpensItsPageAndUnmetOnesStayDark) {
    Ref<Monster> monster;
    WaitUntil([&] { return (monster = Scene::FindShown<Monster>()) && monster->GetNode().LocalPosition().y < -0.3f; },
              10);
    // Copied before the tap, since the battle goes on and the monster may be gone when the key is
    // used again.
    const std::string key = monster->Key();
    driver->Tap(monster->GetNode());
    EXPECT_EQ(TextOf("Illustrations.nameText"), GameManager::MonsterDataDict()[key].nameEn);
    driver->Tap(*At("Illustrations.monsterContent").Children().back());
    EXPECT_EQ(TextOf("Illustrations.nameText"), "??????");
    EXPECT_EQ(TextOf("Illustrations.atkValue"), "?");
    EXPECT_FALSE(IsShown("Illustrations.areaContent/Bridge"));

    LoopStage::UnlockStage(1, 0);
    // Leaving and reopening the book makes the page take in the newly unlocked area.
    Tap("UiManager.battleToggle");
    OpenTab("Illustration");
    Tap("Illustrations.areaContent/Bridge");
    EXPECT_FALSE(IsShown("Illustrations.monsterContent/" + key));
    EXPECT_EQ(TextOf("Illustrations.areaContent/Forest/Progress"), "10 / 10");
}

TEST_F(BookTest, TheDiaryOpensItsNewestUnreadPageDatedByTheClear) {
    const auto& pages = GameManager::DiaryList();
    OpenTab("Diary");
    EXPECT_EQ(TextOf("DiaryCtrl.text"), pages[0].en);
    EXPECT_FALSE(IsShown("DiaryCtrl.pagesGroup/" + pages[1].id));

    UserData::data().Save("ClearTime_" + pages[1].clearstageid, DateTime(2026, 2, 3));
    UserData::data().Save("ClearTime_" + pages[2].clearstageid, DateTime(2026, 2, 4));
    // Both new pages are unread, so the newest, 2, opens first and then 1. With none left unread,
    // the newest opens again.
    for (const size_t expected : {2, 1, 2}) {
        Tap("UiManager.battleToggle");
        OpenTab("Diary");
        EXPECT_EQ(TextOf("DiaryCtrl.text"), pages[expected].en);
    }
    EXPECT_THAT(TextOf("DiaryCtrl.title"), HasSubstr("2026-02-04"));
}

} // namespace
} // namespace Vellmor::Testing
