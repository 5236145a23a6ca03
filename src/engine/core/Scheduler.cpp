/*
 * Keeps all later and repeated work as jobs in one list, which owns them while a `Task` holds only
 * a weak pointer. `Step` ticks the due jobs in list order, then frees the ended ones. Routines
 * store their next wait in their job, and the other kinds wrap a call that sets `due` or `stopped`
 * itself. Ticks run under `Guarded`, so a standard exception from one job does not keep the next
 * from running.
 */
#include "engine/core/Scheduler.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Vellmor {

namespace {
// Frame times add up with rounding, so a wait of exactly sixty frames must not take sixty-one.
constexpr double kTolerance = 1e-6;

double NowOn(Clock clock) { return clock == Clock::Real ? Time::RealNow() : Time::Now(); }
} // namespace

class Job {
public:
    explicit Job(const Object* owner) : owner(owner) {}
    virtual ~Job() = default;

    bool IsRunning() const { return !stopped && !owner.IsStale(); }
    // Called in each frame from the moment `due` on.
    virtual void Tick() = 0;

    double due = 0;
    Clock clock = Clock::Game;
    // `Step` passes over a job in the frame that made it; otherwise a routine, whose first step
    // runs in `Start`, could advance twice in that frame.
    int64_t startFrame = Time::FrameCount();
    bool stopped = false;

private:
    RefBase owner;
};

class RoutineJob : public Job {
public:
    RoutineJob(const Object* owner, Routine started) : Job(owner), routine(std::move(started)) {
        // The coroutine is still suspended at its start, so the pointer is in place before its
        // first wait. Awaited routines copy it from their caller, and thus the whole chain writes
        // to this one `wait`.
        routine.handle.promise().wait = &wait;
        wait.resume = routine.handle;
    }

    void Tick() override {
        // A condition wait has an `until` of 0, so it is due, and tested, in every frame.
        if (wait.condition && !ConditionHolds()) return;
        wait.resume.resume();
        // Read only after resuming, because the pause that the routine has just reached has
        // overwritten `wait`.
        due = wait.until;
        clock = wait.realTime ? Clock::Real : Clock::Game;
        if (!routine.handle.done()) return;
        // Set first, since `await_resume` rethrows an exception that ended the routine.
        stopped = true;
        routine.await_resume();
    }

private:
    bool ConditionHolds() {
        try {
            return wait.condition();
        } catch (...) {
            // A routine whose condition throws ends here and is never resumed; its frame is
            // destroyed with the job.
            stopped = true;
            throw;
        }
    }

    Routine routine;
    RoutineWait wait;
};

namespace {

class CallJob : public Job {
public:
    CallJob(const Object* owner, std::function<void(Job&)> call) : Job(owner), call(std::move(call)) {}
    void Tick() override { call(*this); }

private:
    std::function<void(Job&)> call;
};

RunStatic<std::vector<std::shared_ptr<Job>>> jobs;
RunStatic<std::vector<std::function<void()>>> posted;

Task Schedule(const Object* owner, Clock clock, float delay, std::function<void(Job&)> call) {
    auto job = std::make_shared<CallJob>(owner, std::move(call));
    job->clock = clock;
    job->due = NowOn(clock) + delay;
    jobs->push_back(job);
    return Task(job);
}

} // namespace

void Task::Stop() {
    if (const auto live = job.lock()) live->stopped = true;
}

bool Task::IsRunning() const {
    const auto live = job.lock();
    return live && live->IsRunning();
}

// `OutBack` overshoots before it settles: at 0.5 it gives about 1.088, so a tween's `apply` must
// cope with values above 1.
float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::OutBack: return 1 - rest * rest * (2.70158f * rest - 1.70158f);
    }
    return t;
}

Pause NextFrame() { return {0, false, nullptr}; }
Pause Seconds(float seconds) { return {Time::Now() + seconds, false, nullptr}; }
Pause RealSeconds(float seconds) { return {Time::RealNow() + seconds, true, nullptr}; }
Pause NextFixedStep() {
    // The count is taken when the pause is made, so the first test fails and the wait lasts until
    // a later step.
    return Until([seen = Physics::StepCount()] { return Physics::StepCount() != seen; });
}

Task Scheduler::Start(const Object* owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(owner, std::move(routine));
    jobs->push_back(job);
    if (job->IsRunning()) Guarded([&] { job->Tick(); });
    return Task(job);
}

Task Scheduler::After(const Object* owner, float seconds, std::function<void()> call, Clock clock) {
    return Schedule(owner, clock, seconds, [call = std::move(call)](Job& job) {
        // Stopped before the call, so that a call that throws is not repeated in the next frame.
        job.stopped = true;
        call();
    });
}

Task Scheduler::Every(const Object* owner, float seconds, std::function<void()> call, Clock clock) {
    return Schedule(owner, clock, seconds, [seconds, call = std::move(call)](Job& job) {
        // The beat stays on its grid, but periods that one long frame swallowed are not made up for.
        job.due = std::max(job.due + seconds, NowOn(job.clock) + 2 * kTolerance);
        call();
    });
}

Task Scheduler::EveryFrame(const Object* owner, std::function<void()> call) {
    // `due` never changes, so the call goes on in each frame even while game time stands still.
    return Schedule(owner, Clock::Game, 0, [call = std::move(call)](Job&) { call(); });
}

Task Scheduler::When(const Object* owner, std::function<bool()> condition, std::function<void()> call) {
    return Schedule(owner, Clock::Game, 0, [condition = std::move(condition), call = std::move(call)](Job& job) {
        if (!condition()) return;
        job.stopped = true;
        call();
    });
}

Task Scheduler::Tween(const Object* owner, float seconds, Ease ease, std::function<void(float)> apply, Clock clock) {
    apply(0);
    return Schedule(owner, clock, 0, [=, start = NowOn(clock)](Job& job) {
        const double elapsed = NowOn(clock) - start;
        // A length of 0 stops here on the first tick, before the division below. Halfway through,
        // `Out` passes 0.75 to `apply`.
        job.stopped = elapsed + kTolerance >= seconds;
        apply(job.stopped ? 1 : Eased(ease, static_cast<float>(elapsed / seconds)));
    });
}

void Scheduler::Post(std::function<void()> call) { posted->push_back(std::move(call)); }

int Scheduler::RunningCount() {
    return static_cast<int>(
        std::count_if(jobs->begin(), jobs->end(), [](const auto& job) { return job->IsRunning(); }));
}

void Scheduler::RunPosted() {
    // The list is emptied before the calls run, so anything they post waits for the next round
    // instead of growing the list being walked.
    for (const auto& call : std::exchange(*posted, {})) Guarded(call);
}

void Scheduler::Step() {
    const double now[] = {Time::Now() + kTolerance, Time::RealNow() + kTolerance};
    const int64_t frame = Time::FrameCount();
    auto& all = *jobs;
    bool anyEnded = false;
    // The count is fixed up front because a tick may append jobs. That may also move the list's
    // storage, but `job` refers to the job itself and stays valid.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Job& job = *all[i];
        if (job.due <= now[job.clock == Clock::Real] && job.startFrame != frame && job.IsRunning()) {
            Guarded([&] { job.Tick(); });
        }
        anyEnded |= !job.IsRunning();
    }
    if (!anyEnded) return;
    // Freeing a routine runs destructors that may start new work, so the list is made whole first.
    std::vector<std::shared_ptr<Job>> ended;
    // Moving a job out leaves a null for the erase below, which keeps the others in order. The
    // ended jobs are freed on return.
    for (auto& job : all) {
        if (!job->IsRunning()) ended.push_back(std::move(job));
    }
    std::erase(all, nullptr);
}

void Scheduler::Clear() {
    // The jobs are destroyed after the list has been replaced, so a destructor that starts work
    // finds a usable list. What destructors post is dropped by the next line.
    std::exchange(*jobs, {});
    posted->clear();
}

} // namespace Vellmor
