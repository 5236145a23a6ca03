// What one frame costs with the village page open on its weapons, beside the battle page: every icon reads its
// item's lock and countdown each frame.

#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"

namespace Vellmor::Bench {

void Village(const GameOptions& options) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    const auto frame = [&] { driver.Wait(Driver::kFrameSeconds); };
    fmt::print("  battle page: {:.1f} us a frame\n", Microseconds(600, frame));
    driver.Tap(driver.Resolve("/UI/Bottom Bar/Tabs/Village"));
    driver.Wait(1);
    const Node& page = driver.Resolve("/UI/Contents/4 Village");
    fmt::print("  village page{}, weapons: {:.1f} us a frame\n", page.IsShownInTree() ? "" : " (not shown!)",
               Microseconds(600, frame));
}

} // namespace Vellmor::Bench
