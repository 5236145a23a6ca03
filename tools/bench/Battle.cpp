#include <chrono>
#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/Benchmarks.h"
#include "combat/creatures/Hero.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "foundation/boot/GameManager.h"
#include "stages/LoopStage.h"

namespace Vellmor::Bench {

namespace {

using Core::Creatures::Hero;
using Modules::Map::LoopStage;

// A hero at the end of the game: every talent, every node, the highest level.
void GrowUp(Hero& hero) {
    for (const auto& talent : GameManager::SkillTalentDataArray()) hero._masteredTalents.Set(talent.key, talent.maxLv);
    for (const auto& skill : GameManager::SkillBattleDataArray()) hero._masteredSkills.Add(skill.key);
    hero.strRate = hero.comRate = hero.dexRate = hero.intRate = 2.5f;
    hero.Level = Trunc(hero.GetTalentValue("tl-level"));
}

} // namespace

void Battle(const GameOptions& options) {
    constexpr int kMinutes = 60;
    GameOptions own = options;
    own.dataFolder = std::filesystem::temp_directory_path() / fmt::format("vellmor-bench-{}", getpid());
    Driver driver(own);
    driver.Tap(driver.Resolve("TitlePageUiController.newGameBtn"));
    driver.Wait(1);
    GrowUp(*Hero::Instance());
    LoopStage::Enter("DragonCave_20");
    int kills = 0;
    LoopStage::OnEnemyDieAction.Add([&] { ++kills; });

    const double gameStart = Time::Now();
    const auto start = std::chrono::steady_clock::now();
    for (int minute = 1; minute <= kMinutes; ++minute) {
        driver.Wait(60);
        driver.TakeLog();
        if (minute % 10 != 0) continue;
        fmt::print("  minute {}: {} kills, {} nodes, {} subscriptions, {} routines\n", minute, kills,
                   Scene::NodeCount(), Subscriber::LiveCount(), Scheduler::RunningCount());
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("  {:.0f} game seconds per second\n", (Time::Now() - gameStart) / taken.count());
    std::filesystem::remove_all(own.dataFolder);
}

} // namespace Vellmor::Bench
