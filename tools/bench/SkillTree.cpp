// What a frame of panning the zoomed-out battle tree costs, with most of its nodes learned: the frame's steps, and
// recording what is to be drawn, before any pixel is filled.

#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/draw/Offscreen.h"
#include "growth/skill/SkillTreeScale.h"

namespace Vellmor::Bench {

using Modules::Skill::SkillTreeScale;

void SkillTree(const GameOptions& options) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = options.seed});
    Journey::EnterGame(driver);
    Journey::SkipAhead(driver, 0.6f);
    driver.Tap(driver.Resolve("/UI/Bottom Bar/Tabs/Skill"));
    SkillTreeScale& zoom = driver.Resolve("SkillTreeScale").Need<SkillTreeScale>();
    for (int i = 0; i < 100 && zoom.MouseScale() > SkillTreeScale::scaleMin; ++i) zoom.StepKeyZoom(false, true, 1);
    driver.Wait(1.5); // the nodes that are now in view are shown again
    Node& content = driver.Resolve("SkillManager.battleSkillContent");

    Game& game = driver.GetGame();
    Offscreen& screen = driver.Screen();
    int step = 0;
    const double frame = Microseconds(600, [&] {
        // Back and forth across the tree, as a finger would drag it.
        const float x = static_cast<float>((step++ % 120) - 60) * 4;
        content.SetAnchoredPosition({x, -x / 2});
        game.Frame(1.0 / 60);
        screen.Record();
    });
    fmt::print("  zoom {:.2f}: {} nodes in the scene, {} nodes and lines in the tree   frame and record {:7.1f} us\n", zoom.MouseScale(),
               Scene::NodeCount(), content.ChildCount(), frame);
}

} // namespace Vellmor::Bench
