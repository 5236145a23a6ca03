/*
 * Plays sixty game minutes in a fresh temporary data folder and prints how the counts of kills,
 * nodes, subscriptions and routines develop, then the speed. Entering the game and skipping ahead
 * come before both clocks start, so the speed covers the battle loop alone.
 */
#include <fmt/core.h>

#include <chrono>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "stages/LoopStage.h"

namespace Vellmor::Bench {

using Modules::Map::LoopStage;

void Battle(const GameOptions& options) {
    constexpr int kMinutes = 60;
    const TempFolder folder;
    // Declared after the folder, so the driver is destroyed before it.
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    // Late in the game every lesson is behind the player: no guide bubble is up.
    TutorialsManager::Instance()->Skip();
    TutorialsManager::Instance()->isCheatSkip = false;
    Journey::SkipAhead(driver, 1);
    int kills = 0;
    LoopStage::OnEnemyDieAction.Add([&] { ++kills; });

    const double gameStart = Time::Now();
    const auto start = std::chrono::steady_clock::now();
    for (int minute = 1; minute <= kMinutes; ++minute) {
        driver.Wait(60);
        driver.TakeLog();
        // Prints at minutes 10, 20 and so on to 60, six lines in all.
        if (minute % 10 != 0) continue;
        fmt::print("  minute {}: {} kills, {} nodes, {} subscriptions, {} routines\n", minute, kills,
                   Scene::NodeCount(), Subscriber::LiveCount(), Scheduler::RunningCount());
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // 3600 game seconds in 4 real ones would print 900.
    fmt::print("  {:.0f} game seconds per second\n", (Time::Now() - gameStart) / taken.count());
}

} // namespace Vellmor::Bench
