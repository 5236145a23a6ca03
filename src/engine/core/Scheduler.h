#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellmor {

class Job;

// A started routine, timer, watcher or tween. Dropping the handle does not stop it; it ends with its owner.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job(std::move(job)) {}
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<Job> job;
};

enum class Clock { Game, Real };
enum class Ease { Linear, In, Out, InOut, OutBack };

// Maps a tween's progress from 0 to 1 through its curve.
float Eased(Ease ease, float t);

// Runs everything that happens later or repeatedly, once a frame, in order of starting. Work goes on while its owner
// is hidden and ends when the owner is destroyed; without an owner it lasts for the run.
class Scheduler {
public:
    // The routine's first step runs inside this call.
    static Task Start(const Object* owner, Routine routine);
    static Task After(const Object* owner, float seconds, std::function<void()> call, Clock clock = Clock::Game);
    // First called one period from now, and at most once a frame.
    static Task Every(const Object* owner, float seconds, std::function<void()> call, Clock clock = Clock::Game);
    static Task EveryFrame(const Object* owner, std::function<void()> call);
    // Tests every frame, and calls once when the condition first holds.
    static Task When(const Object* owner, std::function<bool()> condition, std::function<void()> call);
    // Calls `apply` with 0 at once, then every frame with the eased progress, and last with exactly 1.
    static Task Tween(const Object* owner, float seconds, Ease ease, std::function<void(float)> apply,
                      Clock clock = Clock::Game);
    // Calls `changed` with the value at once, and again in every frame in which `read` gives another.
    template <class Read, class Changed>
    static Task Watch(const Object* owner, Read read, Changed changed) {
        auto last = read();
        changed(last);
        return EveryFrame(owner, [=]() mutable {
            if (auto value = read(); !(value == last)) changed(last = std::move(value));
        });
    }
    // Runs at the start of the next frame.
    static void Post(std::function<void()> call);

    static int RunningCount();

private:
    friend class Run;
    static void RunPosted();
    static void Step();
    static void Clear();
};

} // namespace Vellmor
