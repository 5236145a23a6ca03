// What the scroll views of a late save cost a frame while they are at rest, on each page that has them and in the
// spirit link window, and what that window's own step costs: each measured as a frame with them, less a frame with
// them switched off.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritConnectUiView.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Bench {

namespace {

// The median of single frames: the passes that come once a second land in a few frames and leave it alone.
double MedianFrame(Game& game) {
    std::vector<double> times(1001);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame(Driver::kFrameSeconds);
        time = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

// The microseconds of a frame with the components on, and the share of it that they take.
template <class T>
void MeasureShare(Driver& driver, const std::string& name) {
    driver.Wait(2); // lets what opens come to rest
    Game& game = driver.GetGame();
    std::vector<T*> live;
    for (T* component : Scene::Root().GetAllInChildren<T>()) {
        if (component->IsEnabled()) live.push_back(component);
    }
    double with = 0, without = 0;
    for (int round = 0; round < 3; ++round) { // in turns, so that a slow spell of the machine falls on both
        with += MedianFrame(game) / 3;
        for (T* component : live) component->SetEnabled(false);
        without += MedianFrame(game) / 3;
        for (T* component : live) component->SetEnabled(true);
    }
    fmt::print("  {:<14}{:>3} live   frame {:6.1f} us, of which theirs {:5.2f} us\n", name, live.size(), with,
               with - without);
}

} // namespace

void ScrollViews(const GameOptions& options) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    TutorialsManager::Instance()->Skip(); // no lock covers the village
    Journey::SkipAhead(driver, 1);
    for (int rarity = 0; rarity < 3; ++rarity) SpiritsController::AddCheatSpirit(rarity, 0);
    for (EquipItemModel* item : EquipManager::GetAll()) item->CheatLvMax();
    driver.Wait(1);
    const auto tap = [&](const std::string& target) {
        Journey::ReadStory(driver);
        if (driver.Resolve("/UI/Bonus/Window").IsShownInTree()) driver.Tap(driver.Resolve("SubBonusUi.closeBtn"));
        driver.Tap(driver.Resolve(target));
    };
    fmt::print(" scroll views at rest:\n");
    for (const std::string tab : {"Status", "Skill", "Village", "Map", "Book"}) {
        tap("/UI/Bottom Bar/Tabs/" + tab);
        MeasureShare<ScrollView>(driver, tab);
    }
    tap("UiManager.bookPanel/Tab/Illustration");
    MeasureShare<ScrollView>(driver, "Book monsters");
    tap("/UI/Bottom Bar/Tabs/Village");
    driver.Wait(0.5);
    tap("/UI/Contents/4 Village/Tabs/Weapon");
    tap("/UI/Contents/4 Village/Showcases/Upper/EquipmentDetails/Buttons/Connect");
    MeasureShare<ScrollView>(driver, "spirit link");
    fmt::print(" the spirit link window's own step:\n");
    MeasureShare<SpiritConnectUiView>(driver, "spirit link");
}

} // namespace Vellmor::Bench
