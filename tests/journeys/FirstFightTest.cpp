#include "combat/creatures/CharacterSprite.h"
#include "combat/creatures/Hero.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::StageManager;
using Core::Creatures::CharacterSprite;
using Core::Creatures::Hero;
using Modules::Map::LoopStage;
using FirstFight = GameTest;

TEST_F(FirstFight, FromNewGameToTheFirstClearAndBack) {
    StartNewGame();
    double played = WaitUntil([] { return Hero::Instance()->Gold > 0; }, 15);
    played += WaitUntil([&] { return IsShown("BattlePageUiController.bossBtn"); }, 300 - played);
    Tap("BattlePageUiController.bossBtn");
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    WaitUntil([] { return LoopStage::IsStageCleared("Forest_1"); }, 300 - played);

    Tap("/UI/Contents/3 Battle/**/Skills/Magic Bullet Asl");
    Tap("SkillDesc.ball1");
    const auto progress = [] {
        const Hero& hero = *Hero::Instance();
        return std::tuple(hero.Level, hero.Exp, hero.Gold, hero.Soul, hero.Skp, hero.isAutoSkillBall1);
    };
    const auto before = progress();
    EXPECT_FALSE(Hero::Instance()->isAutoSkillBall1);
    Launch();
    Continue();
    EXPECT_EQ(progress(), before);
    EXPECT_THAT(TextOf("StageStatusUi.stageTitle"), testing::EndsWith("(Cleared)"));
}

TEST_F(FirstFight, TheSameSeedGivesTheSameSave) {
    const auto play = [&](uint64_t seed) {
        const TempFolder folder;
        options = {.dataFolder = folder.Path(), .seed = seed, .simulatedNow = DateTime(2026, 1, 5, 12)};
        StartNewGame();
        Wait(60);
        driver->Quit();
        Kill();
        return Resources::Read(folder.Path() + "/SaveFile.es3").value();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(FirstFight, TenMinutesAtAHundredTimesTheSpeedLeaveNobodyStuckOrOutside) {
    StartNewGame();
    Hero::Instance()->AddExp(2000);
    for (const char* skill : {"mee2", "ball1", "ball2"}) Hero::Instance()->MasterSkill(skill);
    LoopStage::Enter("Forest_4");
    int outcomes = 0;
    LoopStage::OnEnemyDieAction.Add([&] { ++outcomes; });
    LoopStage::OnStageRestart.Add([&] { ++outcomes; });
    Time::SetSpeed(100);
    for (int span = 0; span < 5; ++span) {
        outcomes = 0;
        for (int frame = 0; frame < 72; ++frame) {
            Wait(Driver::kFrameSeconds);
            for (const CharacterSprite* creature : *CharacterSprite::All) {
                if (creature->IsDead()) continue;
                const Bounds body = creature->GetCollider().WorldBounds();
                ASSERT_GE(body.min.x, *StageManager::leftSide - 0.01f);
                ASSERT_LE(body.max.x, *StageManager::rightSide + 0.01f);
                ASSERT_GE(body.min.y, *StageManager::downSide - 0.01f);
            }
        }
        EXPECT_GT(outcomes, 0) << "in two minutes from minute " << 2 * span;
    }
}

} // namespace
} // namespace Vellmor::Testing
