#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Vellmor {

class RunStaticBase {
public:
    RunStaticBase() = default;
    RunStaticBase(const RunStaticBase&) = delete;
    RunStaticBase& operator=(const RunStaticBase&) = delete;

    // Drops every value that was used, the latest first. The end of a run calls this.
    static void ResetAll();

protected:
    ~RunStaticBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    RunStaticBase* earlier = nullptr;
};

// A static variable that belongs to the current run: made on first use, dropped when the run ends.
//
//     inline static RunStatic<int> nextOrder;            // *nextOrder, or nextOrder = 3
//     inline static RunStatic<float> stageScale{1.9f};   // starts every run at 1.9
template <class T>
class RunStatic final : RunStaticBase {
public:
    RunStatic() = default;
    explicit RunStatic(T initial) : make([initial] { return std::make_unique<T>(initial); }) {}

    T& operator*() {
        if (!value) [[unlikely]] {
            Make();
        }
        return *value;
    }
    T* operator->() { return &**this; }
    void operator=(T newValue) { **this = std::move(newValue); }

private:
    void Make() {
        value = make ? make() : std::make_unique<T>();
        Enlist();
    }
    void Reset() override { value.reset(); }

    std::function<std::unique_ptr<T>()> make;
    std::unique_ptr<T> value;
};

} // namespace Vellmor
