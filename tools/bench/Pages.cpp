// What a frame costs on each of the six pages and in the main windows of a late save: the frame's steps and the
// recording of what is to be drawn, before any pixel is filled.

#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/draw/Offscreen.h"

namespace Vellmor::Bench {

namespace {

struct Window {
    const char* name;
    const char* open;
    const char* close;
};

constexpr const char* kTabs[] = {"Battle", "Status", "Skill", "Village", "Map", "Book"};
constexpr Window kWindows[] = {
    {"settings", "/UI/Top Bar/Content/Buttons/Settings", "/UI/Settings/Panel/Close"},
    {"mail", "/UI/Top Bar/Content/Buttons/Mail", "/View Root/Mail Page/Window/Close"},
    {"money tree", "/UI/Top Bar/Content/Buttons/Money Tree", "SubBonusUi.closeBtn"},
    {"login bonus", "/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus", "SubBonusUi.closeBtn"},
};

} // namespace

void Pages(const GameOptions& options) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    Journey::SkipAhead(driver, 1);
    Game& game = driver.GetGame();
    Offscreen& screen = driver.Screen();
    const auto measure = [&](const std::string& name) {
        driver.Wait(1); // lets what opens settle
        const double frame = Microseconds(300, [&] {
            game.Frame(Driver::kFrameSeconds);
            screen.Record();
        });
        fmt::print("  {:<12}{:>6} nodes   frame and record {:7.1f} us\n", name, Scene::NodeCount(), frame);
    };
    const auto tap = [&](const std::string& target) {
        Journey::ReadStory(driver);
        driver.Tap(driver.Resolve(target));
    };
    for (const char* tab : kTabs) {
        tap(std::string("/UI/Bottom Bar/Tabs/") + tab);
        measure(tab);
    }
    tap("/UI/Bottom Bar/Tabs/Battle");
    for (const auto& [name, open, close] : kWindows) {
        tap(open);
        measure(name);
        tap(close);
        driver.Wait(0.5);
    }
}

} // namespace Vellmor::Bench
