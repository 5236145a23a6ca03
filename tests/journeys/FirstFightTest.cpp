/*
 * Whole sessions are played through the real interface, from a new game to the first cleared stage
 * and on to a later start. The fixture starts and drives the game, and the tests wait for
 * conditions with a time limit instead of fixed moments. They then compare the hero's progress,
 * the bytes of the save file, the creatures' positions or the analytics events. Quitting and
 * launching again within one test shows what was really stored.
 */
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
    // WaitUntil gives back the seconds it took. They are subtracted from the later limits, so all
    // the fighting up to the first clear has to fit into 300 seconds.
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
    // Taken after the tap, so that the switched-off automatic casting has to survive the new
    // launch along with level and goods.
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
        // Folder, seed and clock are all fixed by the options; a run that used the real time or an
        // older save could not repeat itself.
        options = {.dataFolder = folder.Path(), .seed = seed, .simulatedNow = DateTime(2026, 1, 5, 12)};
        StartNewGame();
        Wait(60);
        driver->Quit();
        // The game is taken down while its folder still exists, since the folder goes at the end
        // of this function.
        Kill();
        return Resources::Read(folder.Path() + "/SaveFile.es3").value();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed must give another save, or the equality above would also hold for a game that
    // ignores the seed.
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
    // Two minutes of game time pass in 72 frames, about 1.67 seconds in each. Such long steps are
    // where a body could be carried through a wall.
    Time::SetSpeed(100);
    for (int span = 0; span < 5; ++span) {
        // Counted anew in each span: a fight that gets stuck late shows no death and no restart in
        // its two minutes, however lively it was before.
        outcomes = 0;
        for (int frame = 0; frame < 72; ++frame) {
            // One frame at a time, so that the bounds are checked after each step and not just at
            // the end of a span.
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

// What a session tells the analytics, in the order that a player's first minutes produce it.
TEST_F(FirstFight, TheStartTheFirstClearAndTheQuitAreReported) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    using testing::StartsWith;
    const auto named = [this](std::initializer_list<std::string_view> names) {
        std::vector<std::string> kept;
        for (const std::string& event : TakeEvents()) {
            // An event is its name followed by a JSON object, so the name ends at the first brace;
            // without a brace the whole text is the name.
            const std::string_view name = std::string_view(event).substr(0, event.find('{'));
            if (std::ranges::find(names, name) != names.end()) kept.push_back(event);
        }
        return kept;
    };
    StartNewGame();
    EXPECT_THAT(named({"start_play", "app_enter"}),
                ElementsAre(StartsWith(R"(start_play{"ectype_name":"面包房后的小路","ectype_chapter":1,)"
                                       R"("ectype_id":"Forest_1",)"),
                            AllOf(StartsWith(R"(app_enter{"session_duration":)"),
                                  HasSubstr(R"(,"gold_left":0,"gem_left":0,"is_push":false,)"))));

    // Exactly the missing experience gives one level, and with it one skill point and two souls,
    // reported in this order.
    Hero::Instance()->AddExp(Hero::Instance()->GetExpNextLv());
    LoopStage::SearchPoint = 100;
    const auto levelUp = named({"get_items"});
    EXPECT_THAT(levelUp, ElementsAre(StartsWith(R"(get_items{"item_type":"技能点","item_num":1,"item_left":1,)"
                                                R"("method":"升级",)"),
                                     StartsWith(R"(get_items{"item_type":"斗魂","item_num":2,"item_left":2,)"
                                                R"("method":"升级",)")));
    WaitUntil([&] { return IsShown("BattlePageUiController.bossBtn"); }, 120);
    Tap("BattlePageUiController.bossBtn");
    WaitUntil([] { return LoopStage::IsStageCleared("Forest_1"); }, 300);
    // The chapter is a number in start_play but a name in end_play, and the names stay Chinese
    // whatever language is shown.
    EXPECT_THAT(named({"end_play"}),
                ElementsAre(StartsWith(R"(end_play{"ectype_name":"面包房后的小路","ectype_chapter":"低语森林",)")));

    // Read before the game goes to the background, because app_quit has to report the gold of that
    // moment.
    const int gold = Hero::Instance()->Gold;
    driver->Background(10);
    EXPECT_THAT(named({"play_session", "app_quit"}),
                ElementsAre(StartsWith("play_session{"),
                            AllOf(StartsWith("app_quit{\"gold_left\":" + std::to_string(gold) + ",\"gem_left\":0,"),
                                  HasSubstr("\"#duration\":"))));
}

// The player's last entry is the start before this one, so it must be read before the new start is stored.
TEST_F(FirstFight, TheNextStartReportsThePreviousOneAsTheLastEntry) {
    const auto lastSet = [this](const std::string& property) {
        const std::string journal = Resources::Read(dataFolder.Path() + "/Analytics.jsonl").value();
        const std::string head = "\"" + property + "\":\"";
        // The journal only grows, so the last match is the value in force. The head includes the
        // opening quote, and the value runs up to the next one.
        const size_t found = journal.rfind(head);
        if (found == std::string::npos) return std::string("never set");
        const size_t at = found + head.size();
        return journal.substr(at, journal.find('"', at) - at);
    };
    StartNewGame();
    // A first start has no entry before it and reports the first day of year 1.
    EXPECT_EQ(lastSet("last_enter"), "0001-01-01T00:00:00.0000000");
    const std::string firstStart = lastSet("recent_enter");
    driver->Quit();
    Launch(3600);
    Continue();
    EXPECT_EQ(lastSet("last_enter"), firstStart);
    // The times are written in a fixed width from the year down, so comparing them as text
    // compares them in time.
    EXPECT_GT(lastSet("recent_enter"), firstStart);
}

} // namespace
} // namespace Vellmor::Testing
