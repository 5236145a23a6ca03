/*
 * Plays the battle stage by setting creatures' hit points to zero and checks what follows: the way
 * to the boss and its return, the hero's death and the restart, and the refusal of bad stages and
 * monster groups. The fixture starts a new game before each test, and its helpers wait for a
 * monster before they kill one. The last test needs no game and checks how earnings are averaged.
 */
#include "stages/LoopStage.h"

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "stages/MonsterSpawn.h"
#include "stages/MonsterStatistics.h"
#include "stages/StageManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using Modules::Book::MonsterStatistics;
using Modules::Map::LoopStage;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LoopStageTest : public GameTest {
protected:
    LoopStageTest() { StartNewGame(); }

    // The list must not be empty, since `front` would then be undefined, so callers run
    // `AwaitMonster` first.
    static void KillOne() { LoopStage::Current()->GetCurAliveEnemies().front()->SetHp(0); }
    void AwaitMonster() {
        WaitUntil([] { return !LoopStage::Current()->GetCurAliveEnemies().empty(); }, 20);
    }
    // Tests `done` before each kill, so a condition that already holds kills nothing. The limit of
    // 100 ends the loop when it never comes to hold.
    void KillUntil(const std::function<bool()>& done) {
        for (int kills = 0; !done(); ++kills) {
            ASSERT_LT(kills, 100);
            AwaitMonster();
            KillOne();
        }
    }
};

TEST_F(LoopStageTest, OnlyTheFirstBossDefeatClearsAndThenTheBossComesByItself) {
    int defeats = 0, clears = 0;
    LoopStage::OnRedPoint.Add([&] { ++defeats; });
    LoopStage::OnStageClear.Add([&] { ++clears; });
    KillUntil([] { return *LoopStage::SearchPoint == 100; });
    EXPECT_FALSE(IsShown("BattlePageUiController.bossBtn"));
    KillUntil([&] { return IsShown("BattlePageUiController.bossBtn"); });
    EXPECT_FALSE(LoopStage::IsPreStagesCleared("Forest_2"));
    Tap("BattlePageUiController.bossBtn");
    KillUntil([&] { return defeats == 1; });
    EXPECT_TRUE(LoopStage::IsPreStagesCleared("Forest_2"));
    EXPECT_THAT(*LoopStage::SearchPoint, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    EXPECT_TRUE(IsShown("BattlePageUiController.autoBossBtn"));

    // Nothing is tapped from here on, so the second boss has to come unasked.
    KillUntil([&] { return defeats == 2; });
    EXPECT_EQ(clears, 1);
    LoopStage::Enter("Forest_2");
    EXPECT_FALSE(IsShown("BattlePageUiController.autoBossBtn"));
}

TEST_F(LoopStageTest, TheHerosDeathRestartsTheStageWithoutRewards) {
    AwaitMonster();
    KillOne();
    AwaitMonster();
    const Ref<Core::Creatures::Monster> survivor = LoopStage::Current()->GetCurAliveEnemies().front();
    const auto kills = *MonsterStatistics::DefeatedList;
    Hero::Instance()->SetHp(0);
    // The restart must fall between 2.4 and 2.6 seconds after the death: the hero is still dead
    // here and has full health 0.2 seconds later.
    Wait(2.4);
    EXPECT_TRUE(Hero::Instance()->IsDead());
    EXPECT_TRUE(IsShown("UiManager.battleLoseWnd"));
    // Copied while the monster still exists, because `survivor` is expected to be empty after the
    // restart.
    const std::string key = survivor->Key();
    Wait(0.2);
    EXPECT_EQ(Hero::Instance()->Hp(), Hero::Instance()->MaxHp());
    EXPECT_FALSE(survivor || IsShown("UiManager.battleLoseWnd"));
    EXPECT_EQ(*LoopStage::SearchPoint, 0);
    EXPECT_EQ(MonsterStatistics::GetDefeatedCount(key), kills.At(key));
    WaitUntil([] { return *LoopStage::SearchPoint > 0; }, 30);
}

TEST_F(LoopStageTest, BadStagesAndGroupsAreRefusedByName) {
    EXPECT_THAT([] { LoopStage::Enter("Forest_99"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Forest_99")));
    EXPECT_EQ(LoopStage::CurrentStageId(), "Forest_1");
    AwaitMonster();
    const std::string real = LoopStage::Current()->GetCurAliveEnemies().front()->Key();
    // Two entries and four entries do not make whole groups of three; the last two cases have the
    // right length but an unknown name or a word in place of a number.
    const std::pair<std::vector<std::string>, const char*> cases[] = {{{real, "1"}, "不足"},
                                                                      {{real, "1", "0", real}, "不符合预期"},
                                                                      {{"Nobody", "1", "0"}, "Nobody has no row"},
                                                                      {{real, "many", "0"}, "whole number"}};
    for (const auto& [group, message] : cases) {
        EXPECT_THAT([&] { Modules::Battle::MonsterSpawn::BuildGroup(Node::Create("Test"), group, 3, false); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Earnings, EmptyBucketsStandForTheLastAverage) {
    Core::Earnings earnings;
    earnings.Add(40, 10);
    earnings.CloseBucket();
    EXPECT_EQ(std::pair(earnings.AvgExp, earnings.AvgGold), std::pair(240, 60));
    earnings.Add(20, 10);
    earnings.CloseBucket();
    // The numbers fit thirty buckets, with a bucket's sum taken six times: (29 x 240 + 6 x 20) /
    // 30 = 236, while gold stays at 60.
    EXPECT_EQ(std::pair(earnings.AvgExp, earnings.AvgGold), std::pair(236, 60));
}

} // namespace
} // namespace Vellmor::Testing
