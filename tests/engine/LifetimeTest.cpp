/*
 * Checks when the engine calls components, timers, routines and listeners, and what is left of
 * them when a node, a scene or a whole run ends. Probe writes its steps into one shared list, so
 * the order across nodes can be compared directly; Take empties it between the phases of a test.
 * Time moves through Frames, by 0.02 seconds each, or through ComeBack for the real clock. A test
 * that causes a log line must take it, as the fixture's destructor fails on what is left.
 */
#include "engine/EngineTest.h"

namespace Vellmor::Testing {
namespace {

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, StepsComeInTheirOrder) {
    Load(R"({"name": "A", "Probe": {}, "children": [{"name": "Late", "shown": false, "Probe": {}}]},
            {"name": "B", "Probe": {}})");
    EXPECT_THAT(Probe::Take(), ElementsAre("A.create", "B.create", "A.show", "B.show"));

    // Due at once and registered before the posted call, the timer still runs after the frame
    // steps. B, destroyed before the frame, goes through that whole frame and is taken down at its
    // end.
    Scheduler::After(nullptr, 0, [] { Probe::Note("timer"); });
    Scheduler::Post([] { Probe::Note("posted"); });
    At("B").Destroy();
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("posted", "A.first", "B.first", "A.fixed", "B.fixed", "A.frame", "B.frame",
                                           "timer", "B.hide", "B.destroy"));

    // Hidden since the load, Late is created only now. Its "first" step waits until a frame finds
    // it shown.
    At("Late").Show();
    At("A").Hide();
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("Late.create", "Late.show", "A.hide", "Late.hide"));
    At("A").Show();
    Frames();
    EXPECT_THAT(Probe::Take(),
                ElementsAre("A.show", "Late.show", "Late.first", "A.fixed", "Late.fixed", "A.frame", "Late.frame"));
}

TEST_F(LifetimeTest, AnyStepMayDestroyItsOwnWindow) {
    for (const std::string fatal : {"show", "first", "fixed", "frame", "hide"}) {
        SCOPED_TRACE(fatal);
        Load(R"({"name": "Window", "children": [{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}]})");
        const Ref<Node> window = At("Window");
        // Hidden before the listener is added, so that this hide cannot set it off.
        window->Hide();
        The<Probe>("A").onStep.Add([&](const std::string& step) {
            if (step == fatal && window) window->DestroyNow();
        });
        window->Show();
        Frames();
        // Only the "hide" case gets here with its window alive; the other steps have come by the
        // end of the frame above.
        if (window) window->Hide();
        Frames();
        EXPECT_THAT(Probe::Take(), AllOf(testing::Contains("B.destroy").Times(1),
                                         testing::ResultOf([](auto& all) { return all.back(); }, "B.destroy")));
        EXPECT_THROW(window->Show(), std::runtime_error);
    }
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnStep) {
    Load(R"({"name": "A", "Probe": {}}, {"name": "B", "Probe": {}})");
    The<Probe>("A").onStep.Add([](const std::string& step) {
        if (step == "frame") throw std::runtime_error("boom");
    });
    Frames(2);
    EXPECT_THAT(Probe::Take(), testing::Contains("B.frame").Times(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(LifetimeTest, ListenersMayComeAndGoDuringARaise) {
    Load(R"({"name": "A"}, {"name": "Removed"}, {"name": "Destroyed"})");
    const int before = Subscriber::LiveCount();
    Event<int> event;
    event.Add(&At("A"), [&] {
        // The listener removes itself first and goes on using what it captured, so it has to stay
        // alive until it returns. The one it adds hears the second raise and not the running one.
        event.Remove(&At("A"));
        event.Remove(&At("Removed"));
        At("Destroyed").DestroyNow();
        event.Add([](int n) { Probe::Note("added " + std::to_string(n)); });
    });
    event.Add(&At("Removed"), [] { Probe::Note("removed"); });
    event.Add(&At("Destroyed"), [] { Probe::Note("destroyed"); });
    event.Add([](int n) { Probe::Note("kept " + std::to_string(n)); });
    event(1);
    event(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("kept 1", "kept 2", "added 2"));
    EXPECT_EQ(Subscriber::LiveCount(), before + 2);
}

Routine CountSeconds(std::shared_ptr<int> count) {
    // The count rises after each wait, so 110 frames, or 2.2 seconds, make 2. The routine holds
    // its own share of the counter, which lets use_count show whether its locals are freed.
    for (;; ++*count) co_await Seconds(1);
}

TEST_F(LifetimeTest, ARoutineOutlivesHidingAndEndsWithItsOwner) {
    Load(R"({"name": "A", "Probe": {}})");
    const auto count = std::make_shared<int>();
    The<Probe>("A").Start(CountSeconds(count));
    At("A").Hide();
    Frames(110);
    At("A").Destroy();
    Frames(110);
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(count.use_count(), 1) << "its locals are freed";
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

Async<int> Answer(bool fails) {
    co_await NextFrame();
    if (fails) throw std::runtime_error("no answer");
    co_return 42;
}

Routine AskTwice() {
    for (const bool fails : {false, true}) {
        // On the second pass the exception comes out of co_await, so nothing is noted and the
        // routine ends; uncaught, it goes to the log.
        const int answer = co_await Answer(fails);
        Probe::Note(std::to_string(answer));
    }
}

TEST_F(LifetimeTest, ARoutineGetsTheResultOrTheExceptionOfAnother) {
    const Task task = Scheduler::Start(nullptr, AskTwice());
    Frames(3);
    EXPECT_THAT(Probe::Take(), ElementsAre("42"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no answer")));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifetimeTest, TheSpeedScalesGameTimeAlone) {
    struct Case {
        float speed;
        int fixedSteps;
        int beats;
        float tweened;
    };
    // 50 frames are 1 real second. At speed 100 that is 100 seconds of game time: 5000 fixed
    // steps, but 50 beats and not 200, since a repeating timer fires at most once a frame. The
    // tween of 4 seconds reaches 1 / 4 at speed 1 and stops at 1.
    for (const Case& one : {Case{0, 0, 0, 0}, Case{1, 50, 2, 0.25f}, Case{100, 5000, 50, 1}}) {
        SCOPED_TRACE(one.speed);
        // A new run also drops the last pass's tween, which writes to a variable that ended with
        // that pass.
        Restart();
        Load(R"({"name": "A", "Probe": {}})");
        // Left at -1 if the tween never reports; even at speed 0 it has to report 0.
        float tweened = -1;
        Probe& probe = The<Probe>("A");
        probe.Every(0.5f, [] { Probe::Note("beat"); });
        probe.After(
            1, [] { Probe::Note("real second"); }, Clock::Real);
        probe.Tween(4, Ease::Linear, [&](float t) { tweened = t; });
        Time::SetSpeed(one.speed);
        Frames(50);
        const Lines steps = Probe::Take();
        EXPECT_EQ(std::ranges::count(steps, "A.frame"), 50);
        EXPECT_EQ(std::ranges::count(steps, "real second"), 1);
        EXPECT_EQ(std::ranges::count(steps, "A.fixed"), one.fixedSteps);
        EXPECT_EQ(std::ranges::count(steps, "beat"), one.beats);
        EXPECT_NEAR(tweened, one.tweened, 0.001);
    }
}

TEST_F(LifetimeTest, OnlyRealTimePassesInTheBackground) {
    Load(R"({"name": "A", "Probe": {}})");
    Probe::Take();
    run->GoToBackground();
    run->ComeBack(3600);
    run->Quit();
    run->Quit();
    EXPECT_THAT(Probe::Take(), ElementsAre("A.pause", "A.resume", "A.quit"));
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::RealNow(), 3600);
}

TEST_F(LifetimeTest, ASceneChangeSparesKeptNodes) {
    Load(R"({"name": "Kept"}, {"name": "Old"})");
    At("Kept").KeepAcrossScenes();
    content.Put("scenes/Next.json", R"({"children": [{"name": "New"}]})");
    // Owned by the kept node, because a routine ends with its owner and this one must outlast the
    // old scene.
    const Task change = Scheduler::Start(&At("Kept"), Scene::LoadAsync("Next"));
    Frames(2);
    EXPECT_FALSE(change.IsRunning());
    EXPECT_TRUE(Scene::Find("Kept") && Scene::Find("New") && !Scene::Find("Old"));
}

TEST_F(LifetimeTest, TwoRunsShareNothing) {
    // Both are static and so outlast a run; the next run must find the counter back at 5 and the
    // event without listeners.
    static RunStatic<int> counter{5};
    static StaticEvent<> event;
    const float firstDraw = Random::Range(0.0f, 1.0f);
    Load(R"({"name": "A", "RigidBody": {}, "BoxCollider": {}})");
    const Ref<Node> old = At("A");
    counter = 6;
    event.Add([] {});
    Scheduler::Start(nullptr, CountSeconds(std::make_shared<int>()));
    Time::SetSpeed(3);
    Frames(5);

    Restart();
    EXPECT_FALSE(old);
    EXPECT_EQ(*counter, 5);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_EQ(Random::Range(0.0f, 1.0f), firstDraw);
    EXPECT_EQ(Time::Speed(), 1);
    EXPECT_EQ(Scene::NodeCount() + Scheduler::RunningCount() + Time::FrameCount() + Physics::StepCount(), 0u);
    Frames();
}

// Draws for looks come from a stream of their own: however many a page makes, the game's draws stay as they were.
TEST_F(LifetimeTest, DrawsForLooksLeaveTheGamesDrawsAlone) {
    std::vector<int> alone, among;
    for (int i = 0; i < 20; ++i) alone.push_back(Random::Range(0, 1000));
    const float firstLook = Random::Looks::Range(0.0f, 1.0f);
    Restart();
    EXPECT_EQ(Random::Looks::Range(0.0f, 1.0f), firstLook);
    for (int i = 0; i < 20; ++i) {
        for (int looks = 0; looks < i % 3; ++looks) Random::Looks::Range(0, 4);
        among.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(among, alone);
    // By now each stream has been asked 20 times, the one for looks 1 + 19, so two streams with
    // equal beginnings would agree here.
    EXPECT_NE(Random::Looks::Range(0, 1'000'000), Random::Range(0, 1'000'000)) << "two streams, not one";
}

} // namespace
} // namespace Vellmor::Testing
