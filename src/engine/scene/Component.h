#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace Vellmor {

class Collider;
class Fields;
class Node;
struct Contact;

// A piece of behaviour on a node. It is live while it is enabled and its node is shown in the tree, and only then
// gets the steps of a frame. docs/architecture.md gives their order.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsLive() const { return live; }
    // Removes this component alone, at the end of the frame.
    void RemoveFromNode();
    // Counts up with every component that the run makes.
    uint64_t Serial() const { return serial; }

    // Lists what a template may set.
    virtual void Wire(Fields&) {}
    Fields WiredFields();

    // Work that ends with this component; see `Scheduler`.
    Task Start(Routine routine) { return Scheduler::Start(this, std::move(routine)); }
    Task After(float seconds, std::function<void()> call, Clock clock = Clock::Game) {
        return Scheduler::After(this, seconds, std::move(call), clock);
    }
    Task Every(float seconds, std::function<void()> call, Clock clock = Clock::Game) {
        return Scheduler::Every(this, seconds, std::move(call), clock);
    }
    Task EveryFrame(std::function<void()> call) { return Scheduler::EveryFrame(this, std::move(call)); }
    Task When(std::function<bool()> condition, std::function<void()> call) {
        return Scheduler::When(this, std::move(condition), std::move(call));
    }
    Task Tween(float seconds, Ease ease, std::function<void(float)> apply, Clock clock = Clock::Game) {
        return Scheduler::Tween(this, seconds, ease, std::move(apply), clock);
    }
    template <class Read, class Changed>
    Task Watch(Read read, Changed changed) {
        return Scheduler::Watch(this, std::move(read), std::move(changed));
    }

protected:
    // The template's fields are set. Runs for hidden nodes too, and in `vellmor-check`: it must not reach the game.
    virtual void OnWired() {}
    // Once, inside the call that first makes the node shown in the tree.
    virtual void OnCreate() {}
    // Each time the component becomes live.
    virtual void OnShow() {}
    // Once, before the first every-frame step.
    virtual void OnFirstFrame() {}
    // Each time the component stops being live, also just before it is destroyed.
    virtual void OnHide() {}
    // Only for a component that had its creation step.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    // This node's collider and `other` began to overlap, and one of the two is a trigger.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    // The animator on the same node passed an event.
    virtual void OnAnimationEvent(const std::string& /*name*/, const std::string& /*argument*/) {}

private:
    friend class Animator;
    friend class Node;
    friend class PhysicsWorld;
    friend class Run;
    friend class Scene;

    // A class that does not override these two is taken off their lists after one call.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnFixedStep() { wantsFixedSteps = false; }

    Node* node = nullptr;
    uint64_t serial = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsFixedSteps = true;
    bool inFrameList = false;
    bool inFixedList = false;
};

} // namespace Vellmor
