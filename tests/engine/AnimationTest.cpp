/*
 * Checks that animation clips fire their events in time order and move nodes and parts, whatever
 * the game speed. The fixture loads one animated node with a looping and a single-run clip, and
 * its Probe writes the fired events to a list that the tests compare.
 */
#include "engine/EngineTest.h"

namespace Vellmor::Testing {
namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Walk lists its events out of order, 0.3 before 0.1, yet they must fire by time. A third
        // entry is joined to the name, as in "stepLeft".
        Put("Clips.json", R"({
            "Walk": {"length": 0.3, "loop": true, "events": [[0.3, "step", "Right"], [0.1, "step", "Left"]]},
            "Punch": {"length": 1, "linear": true, "events": [[0.5, "hit"], [1, "done"]],
                      "tracks": {"Fist.x": [[0, 0], [1, 10]], "#head.rotation": [[0, 0], [1, 90]]}}})");
        Load(R"({"name": "A", "Animator": {"clips": "Clips"}, "Probe": {}, "children": [{"name": "Fist"}]})");
        The<Probe>("A").onStep.Add([this](const std::string& step) {
            // Drops the Probe's steady per-frame steps; "hide" and "destroy" still get through.
            if (step != "first" && step != "fixed" && step != "frame") events.push_back(step);
        });
    }
    Lines events;
};

TEST_F(AnimationTest, NoEventIsSkippedAtSpeedOneHundred) {
    Time::SetSpeed(100);
    Frames(); // two seconds: six rounds and two thirds
    Lines expected;
    // Six rounds of 0.3 seconds give 12 events. The remaining 0.2 seconds pass 0.1 once more,
    // which makes 13, ending on Left.
    for (int i = 0; i < 13; ++i) expected.push_back(i % 2 ? "stepRight" : "stepLeft");
    EXPECT_EQ(std::exchange(events, {}), expected);

    The<Animator>("A").Play("Punch");
    Frames(3);
    EXPECT_THAT(events, ElementsAre("hit", "done"));
    // Punch does not loop, so its events came once and the node rests on the last key.
    EXPECT_EQ(At("Fist").LocalPosition().x, 10);
}

TEST_F(AnimationTest, KeysMoveNodesAndPartsInGameTime) {
    Animator& animator = The<Animator>("A");
    animator.Play("Punch");
    Frames(10);
    Time::SetSpeed(0);
    Frames(10);
    // Ten frames of 0.02 seconds are a fifth of the clip: 10 x 0.2 = 2 and 90 x 0.2 = 18. The ten
    // frames at speed 0 add nothing.
    EXPECT_NEAR(At("Fist").LocalPosition().x, 2, 0.001);
    EXPECT_NEAR(animator.PoseOf("head").rotation, 18, 0.001);
    EXPECT_THROW(animator.Play("Dance"), std::runtime_error);
}

TEST_F(AnimationTest, AnEventMayEndItsOwnClip) {
    The<Probe>("A").onStep.Add([](const std::string& step) {
        // Both handlers change the animator while it is still firing events. Neither the rest of
        // Walk nor Punch's "done" may follow.
        if (step == "stepLeft") The<Animator>("A").Play("Punch");
        if (step == "hit") At("A").DestroyNow();
    });
    Time::SetSpeed(100);
    Frames(3);
    EXPECT_THAT(events, ElementsAre("stepLeft", "hit", "hide", "destroy"));
}

} // namespace
} // namespace Vellmor::Testing
