// A day of play at speed on a late save: the resident memory after each hour, and its growth from the first hour to
// the last.

#include <fmt/core.h>

#include <fstream>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"

namespace Vellmor::Bench {

namespace {

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

} // namespace

void Day(const GameOptions& options) {
    constexpr int kHours = 24;
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    Journey::SkipAhead(driver, 1);
    double first = 0;
    for (int hour = 1; hour <= kHours; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            driver.Wait(60);
            driver.TakeLog();
        }
        const double resident = ResidentMiB();
        if (hour == 1) first = resident;
        fmt::print("  hour {:2}: {:6.1f} MiB resident, {} nodes, {} subscriptions, {} routines\n", hour, resident,
                   Scene::NodeCount(), Subscriber::LiveCount(), Scheduler::RunningCount());
        if (hour == kHours) fmt::print("  growth from the first hour: {:+.1f} %\n", (resident / first - 1) * 100);
    }
}

} // namespace Vellmor::Bench
