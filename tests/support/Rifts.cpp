/*
 * Brings a running game to the forest's rift without playing up to it: the first function sets the
 * saved progress and opens the stage, the second taps through the map to its window. Call them in
 * that order.
 */
#include "support/Rifts.h"

#include "foundation/save/UserData.h"
#include "stages/BaseStage.h"
#include "stages/exception/ExStage.h"

namespace Vellmor::Testing::Rifts {

using Modules::Map::BaseStage;
using Modules::Map::ExStage;

namespace {
constexpr std::string_view kMap = "/UI/Contents/6 Map";
}

void RaiseInForest(Driver& driver) {
    for (int i = 1; i <= 10; ++i) BaseStage::ClearedStages().Add("Forest_" + std::to_string(i));
    UserData::data().Save("Story/Exception-1", true);
    ExStage::OpenExStage();
    driver.Wait(1.1); // the schedule's tick announces it
}

void OpenForestWindow(Driver& driver) {
    // Each target is resolved only when its turn comes, after the previous tap has had 0.1 seconds
    // to take effect.
    const auto tap = [&](std::string_view target) {
        driver.Tap(driver.Resolve(target));
        driver.Wait(0.1);
    };
    tap("/UI/Bottom Bar/Tabs/Map");
    tap(std::string(kMap) + "/Areas/Viewport/Content/Forest");
    tap(std::string(kMap) + "/Stages/Viewport/Content/Forest_Ex");
    driver.Wait(0.4);
}

} // namespace Vellmor::Testing::Rifts
