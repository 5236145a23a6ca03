#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenWalker.h"
#include "engine/ui/Slider.h"

namespace Vellmor {

namespace {

// A finger that moves less than this, in screen units, still taps.
constexpr float kDragThreshold = 24;

// Players double-tap all the time, and the second tap must land only where they aimed. So for this long, in real
// seconds, a control that has just appeared or just changed what it does takes no press, and neither does whatever
// a click has just opened or uncovered under the finger: the press that closes a window stays out of the page below.
constexpr double kSettleSeconds = 0.25;
// Two presses nearer than this, in screen units, are one finger tapping again; a tap target is at least this wide.
constexpr float kSameSpot = 110;

// The first finger, from going down to going up.
struct Press {
    int64_t finger = 0;
    Vec2 last;
    Ref<Node> hit;
    Ref<Node> target;
    Ref<Component> dragged;
    bool inside = true;
};

// The last press that clicked, and when, in real seconds.
struct Click {
    Vec2 point;
    Ref<Node> target;
    double at = 0;
};

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<std::string> held;
    std::vector<std::string> wentDown;
    std::string typed;
    std::vector<Touch> touches;
    bool pointerWentDown = false;
    std::optional<Press> press;
    std::optional<Click> lastClick;
    Ref<Node> selected;
};
RunStatic<InputState> state;

template <class Target>
std::vector<Component*> LiveWith(const Node& node) {
    std::vector<Component*> found = node.Components();
    std::erase_if(found,
                  [](Component* component) { return !component->IsLive() || !dynamic_cast<Target*>(component); });
    return found;
}

// A slider that cannot be moved is a gauge, which leaves the pointer to whatever it is part of or lies on.
bool IsGauge(const Component* component) {
    const auto* slider = dynamic_cast<const Slider*>(component);
    return slider && !slider->IsInteractable();
}

// Asked of every node under a tap, and of the guide's target every frame, so it makes no list.
template <class Target>
bool TakesInput(const Node& node) {
    return node.AnyComponent([](const Component& component) {
        return component.IsLive() && dynamic_cast<const Target*>(&component) && !IsGauge(&component);
    });
}

bool TakesPresses(const Node& node) { return TakesInput<PointerTarget>(node); }

bool TakesDrags(const Node& node) { return TakesInput<DragTarget>(node); }

Node* PointerTargetOf(Node* node) {
    while (node && !TakesPresses(*node)) node = node->Parent();
    return node;
}

Component* DragTargetOf(Node* node, Vec2 delta) {
    for (; node; node = node->Parent()) {
        for (Component* component : LiveWith<DragTarget>(*node)) {
            if (dynamic_cast<DragTarget*>(component)->AcceptsDrag(delta)) return component;
        }
    }
    return nullptr;
}

template <class Step>
void Tell(Node* node, Step step) {
    if (!node) return;
    for (Component* component : LiveWith<PointerTarget>(*node)) {
        Guarded([&] { step(*dynamic_cast<PointerTarget*>(component)); });
    }
}

// The target is let go without a click; a drag may go on.
void Release(Press& press) {
    Tell(std::exchange(press.target, nullptr), [](PointerTarget& target) { target.OnPointerUp(); });
}

// What is left of the moment in which the target may not take a press at that point.
double Unsettled(const Node& target, Vec2 point) {
    const double now = Time::RealNow();
    double until = 0;
    if (const auto& click = state->lastClick;
        click && click->target != &target && (point - click->point).Length() < kSameSpot) {
        until = click->at + kSettleSeconds;
    }
    for (Component* component : LiveWith<Control>(target)) {
        until = std::max(until, dynamic_cast<Control*>(component)->ChangedAt() + kSettleSeconds);
    }
    return std::max(until - now, 0.0);
}

void BeginPress(const InputEvent& event) {
    Node* hit = Input::HitTest(event.point);
    Node* target = PointerTargetOf(hit);
    // The press still reaches drags, so a list that has just been filled scrolls at once.
    if (target && Unsettled(*target, event.point) > 0) target = nullptr;
    state->press = {event.finger, event.point, hit, target};
    state->pointerWentDown = true;
    state->selected = target && target->Get<Control>() ? target : nullptr;
    Tell(target, [&](PointerTarget& pressed) { pressed.OnPointerDown(event.point); });
}

void MovePress(Press& press, Vec2 point) {
    const Vec2 delta = point - press.last;
    if (!press.dragged && delta.Length() > kDragThreshold) {
        press.dragged = DragTargetOf(press.hit, delta);
        if (press.dragged) Release(press);
    }
    if (press.dragged) {
        press.last = point;
        Guarded([&] { dynamic_cast<DragTarget&>(*press.dragged).OnDrag(point, delta); });
    } else if (press.target) {
        const bool inside = PointerTargetOf(Input::HitTest(point)) == press.target;
        if (std::exchange(press.inside, inside) && !inside) {
            Tell(press.target, [](PointerTarget& target) { target.OnPointerExit(); });
        }
    }
}

void EndPress(bool mayClick) {
    Press press = *std::exchange(state->press, std::nullopt);
    const Ref<Node> clicked = mayClick && press.inside ? press.target : nullptr;
    Release(press);
    if (press.dragged) Guarded([&] { dynamic_cast<DragTarget&>(*press.dragged).OnDragEnd(); });
    if (clicked) state->lastClick = Click{press.last, clicked, Time::RealNow()};
    Tell(clicked, [](PointerTarget& target) { target.OnClick(); });
}

void HandleFinger(const InputEvent& event) {
    auto& touches = state->touches;
    if (event.kind == InputEvent::Kind::Down) {
        // The release may have gone to another window.
        std::erase_if(touches, [&](const Touch& touch) { return touch.finger == event.finger; });
        const bool alone = std::all_of(touches.begin(), touches.end(),
                                       [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        touches.push_back({event.finger, event.point, Touch::Phase::Began});
        // A second finger makes it a pinch, which is neither a tap nor a drag.
        if (state->press) EndPress(false);
        if (alone) BeginPress(event);
        return;
    }
    const bool up = event.kind == InputEvent::Kind::Up;
    for (Touch& touch : touches) {
        if (touch.finger != event.finger || touch.phase == Touch::Phase::Ended) continue;
        touch.position = event.point;
        if (up) touch.phase = Touch::Phase::Ended;
    }
    if (!state->press || state->press->finger != event.finger) return;
    MovePress(*state->press, event.point);
    if (up) EndPress(true);
}

void Handle(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Wheel:
        if (Component* target = DragTargetOf(Input::HitTest(event.point), event.wheel)) {
            Guarded([&] { dynamic_cast<DragTarget*>(target)->OnWheel(event.wheel); });
        }
        break;
    case InputEvent::Kind::KeyDown:
        state->held.push_back(event.text);
        state->wentDown.push_back(event.text);
        break;
    case InputEvent::Kind::KeyUp: std::erase(state->held, event.text); break;
    case InputEvent::Kind::Text: state->typed += event.text; break;
    default: HandleFinger(event);
    }
}

bool Lists(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

void Input::Push(InputEvent event) { state->queue.push_back(std::move(event)); }
bool Input::IsHeld(std::string_view key) { return Lists(state->held, key) || WentDown(key); }
bool Input::WentDown(std::string_view key) { return Lists(state->wentDown, key); }
const std::string& Input::Typed() { return state->typed; }
bool Input::PointerWentDown() { return state->pointerWentDown; }
const std::vector<Touch>& Input::Touches() { return state->touches; }
Node* Input::Selected() { return state->selected; }
void Input::Select(Node* node) { state->selected = node; }

double Input::SettlesIn(Vec2 point) {
    const Node* target = PointerTargetOf(HitTest(point));
    return target ? Unsettled(*target, point) : 0;
}

Node* Input::HitTest(Vec2 point) {
    if (Node* top = InterfaceAt(point); top || !Camera::Main()) return top;
    for (Node* node : Physics::NodesAt(Camera::Main()->WorldToScreen().Undo(point))) {
        if (TakesPresses(*node)) return node;
    }
    return nullptr;
}

Node* Input::InterfaceAt(Vec2 point) {
    const Node* top = nullptr;
    ScreenWalker::WalkInterface(false, [&](const PlacedNode& placed) {
        const Node& node = placed.node;
        if (!node.HasRect() || !placed.clip.Contains(point) || placed.toScreen.Determinant() == 0) return;
        if (!node.LocalBounds().Contains(placed.toScreen.Undo(point))) return;
        const bool blocks = placed.graphic && placed.graphic->blocksTaps;
        if (blocks || TakesPresses(node) || TakesDrags(node)) top = &node;
    });
    return const_cast<Node*>(top);
}

void Input::Dispatch() {
    state->wentDown.clear();
    state->typed.clear();
    state->pointerWentDown = false;
    std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state->touches) touch.phase = Touch::Phase::Held;
    for (const InputEvent& event : std::exchange(state->queue, {})) Guarded([&] { Handle(event); });
}

void Input::CancelPress() {
    if (state->press) EndPress(false);
    state->touches.clear();
    state->held.clear();
}

} // namespace Vellmor
