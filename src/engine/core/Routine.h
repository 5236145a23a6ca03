#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vellmor {

// Where a started routine stands: the innermost coroutine, and what it waits for.
struct RoutineWait {
    std::coroutine_handle<> resume;
    double until = 0;
    bool realTime = false;
    std::function<bool()> condition;
};

struct PromiseBase {
    struct Finish {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller ? self.promise().caller : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait* wait = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T result) { value = std::move(result); }
    std::optional<T> value;
};
template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

// A coroutine that runs over several frames and ends with a `T`. It does nothing until it is started
// (`Start(Work())`) or awaited by another (`co_await Work()`), which also receives its exception.
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : PromiseResult<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Async() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle.promise().wait = caller.promise().wait;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*handle.promise().value);
    }

private:
    friend class RoutineJob;
    explicit Async(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};

using Routine = Async<void>;

// What a routine awaits; made by the functions below.
class [[nodiscard]] Pause {
public:
    Pause(double until, bool realTime, std::function<bool()> condition)
        : until(until), realTime(realTime), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        *self.promise().wait = {self, until, realTime, std::move(condition)};
    }
    void await_resume() const {}

private:
    double until;
    bool realTime;
    std::function<bool()> condition;
};

Pause NextFrame();
// Game seconds: stands still at speed 0.
Pause Seconds(float seconds);
Pause RealSeconds(float seconds);
// Tests once a frame; goes on at once when the condition already holds.
template <class Condition>
Pause Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys the captures of a lambda written inside a co_await twice: capture by reference");
    return {0, false, std::forward<Condition>(condition)};
}
// Goes on in the first frame that has run a physics step.
Pause NextFixedStep();

} // namespace Vellmor
