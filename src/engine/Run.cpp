/*
 * Starts, steps and ends the state of the whole application. Frame advances the clock once, then
 * handles input, posted work, first frames, fixed physics steps, frame updates and animation in a
 * set order. Destruction is applied last, so a node destroyed during a frame lasts until its end.
 * Flags keep the pause and quit broadcasts from repeating.
 */
#include "engine/Run.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace Vellmor {

namespace {
// After a stall the game slows down rather than jumping ahead.
constexpr double kLongestFrame = 1.0 / 3;

RunStatic<bool> running;
} // namespace

Run::Run(const RunOptions& options) {
    if (*running) throw std::logic_error("A process has one run at a time");
    RunStaticBase::ResetAll();
    // Set after the reset, which would clear it, as it is a RunStatic itself.
    running = true;
    if (options.log) Log::OnLine.Add(options.log);
    Resources::SetFolders(options.contentFolder, options.soundFolder);
    Random::Use(std::make_unique<SeededRandom>(options.seed));
    Random::Looks::Use(std::make_unique<SeededRandom>(~options.seed)); // a stream apart from the game's
    Layers::Define(options.layers);
    AudioSource::SetOutput(options.audio);
    AddEngineComponents(ComponentRegistry::Current());
    if (options.addComponents) options.addComponents(ComponentRegistry::Current());
}

Run::~Run() {
    AudioSource::SetOutput(nullptr);
    Scheduler::Clear();
    Scene::Clear();
    // Comes last, since components being cleared may still use run statics; it also clears
    // running, so that another run can start.
    RunStaticBase::ResetAll();
}

void Run::Frame(double realSeconds) {
    TimeState& time = *Time::state;
    // A stall of 2 seconds adds 2 to real time, but only 1/3 times the speed to game time, which
    // also limits the physics steps that follow.
    const double step = std::min(realSeconds, kLongestFrame);
    const double gameStep = step * time.speed;
    ++time.frame;
    time.real += realSeconds;
    time.realDelta = static_cast<float>(step);
    time.now += gameStep;
    time.delta = static_cast<float>(gameStep);

    Input::Dispatch();
    Scheduler::RunPosted();
    Scene::RunFirstFrames();
    // With a fixed step of 0.02 and 0.05 owed, two steps run and 0.01 is carried over;
    // SmoothMotion then gets 0.5.
    for (unsteppedTime += gameStep; unsteppedTime >= Time::kFixedStep; unsteppedTime -= Time::kFixedStep) {
        Scene::RunFixedSteps();
        Physics::Step();
    }
    Physics::SmoothMotion(static_cast<float>(unsteppedTime / Time::kFixedStep));
    Scene::RunFrames();
    Scheduler::Step();
    Animator::StepAll();
    Scene::ApplyDestruction();
}

void Run::GoToBackground() {
    if (std::exchange(inBackground, true)) return;
    Input::CancelPress();
    Scene::Broadcast([](Component& component) { component.OnPause(true); });
}

void Run::ComeBack(double secondsAway) {
    if (!std::exchange(inBackground, false)) return;
    Time::state->real += secondsAway;
    Scene::Broadcast([](Component& component) { component.OnPause(false); });
}

void Run::Quit() {
    // The flag is set before the broadcast, so a component that calls Quit from OnQuit does not
    // start it again.
    if (std::exchange(hasQuit, true)) return;
    Scene::Broadcast([](Component& component) { component.OnQuit(); });
}

} // namespace Vellmor
