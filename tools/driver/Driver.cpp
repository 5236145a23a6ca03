/*
 * Plays the game by pushing input events and running frames of a fixed length, so input takes
 * effect as Wait moves the game on. Targets are named by a node path or by a component class, and
 * a tap on a node is first checked against what a press at its middle would hit. Points and
 * rectangles exchanged with callers count from the upper left, while bounds and input events count
 * from the lower left; the flip happens where the two meet.
 */
#include "driver/Driver.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

namespace Vellmor {

namespace {

// A start time set by the caller is kept; otherwise the device's present time is used. The log
// callback holds a reference, so the vector must be constructed before the game and outlive its
// last message.
GameOptions Simulated(GameOptions options, std::vector<Driver::LogLine>& log) {
    if (!options.simulatedNow) options.simulatedNow = DeviceClock().Now();
    options.log = [&log](LogLevel level, const std::string& text) { log.push_back({level, text}); };
    return options;
}

// It is its own inverse, so the same call serves both directions.
Vec2 FlipY(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

// In screen units from the lower left.
Bounds OnScreen(const Node& node) {
    const Collider* collider = node.Get<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : node.WorldBounds();
    // Bounds under a canvas are used as screen units already; others go through the main camera,
    // if there is one.
    return node.GetInParents<Canvas>() || !Camera::Main() ? bounds : Camera::Main()->WorldToScreen()(bounds);
}

// Every clipping ancestor must contain the point, not just the nearest. The walk starts at the
// parent, so a Clip on the node itself does not count.
bool IsInView(const Node& node, Vec2 point) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->Get<Clip>() && !OnScreen(*above).Contains(point)) return false;
    }
    return Bounds{{}, kScreenSize}.Contains(point);
}

// A shown one counts before a hidden one, and then the newer before the older.
Component* Newest(std::string_view className) {
    // The instance is made only for its type. The comparison below is exact, so a component of a
    // derived class is no match.
    const auto sample = ComponentRegistry::Current().Make(className);
    if (!sample) throw std::runtime_error("no component class " + std::string(className));
    const Component& wanted = *sample;
    Component* best = nullptr;
    // Pairs compare by their first part, then by the second: (true, 3) beats (false, 9), and
    // (true, 5) beats (true, 3).
    const auto rank = [](const Component* component) { return std::pair(component->IsLive(), component->Serial()); };
    for (Component* component : Scene::Root().GetAllInChildren<Component>(true)) {
        if (typeid(*component) == typeid(wanted) && (!best || rank(component) > rank(best))) best = component;
    }
    if (!best) throw std::runtime_error("no " + std::string(className) + " exists");
    return best;
}

} // namespace

Driver::Driver(GameOptions options) : game(Simulated(std::move(options), log)) { Wait(2 * kFrameSeconds); }

void Driver::Wait(double seconds) {
    // Rounded to whole frames, because a division can land just under the count: 0.3 / 0.1 is
    // slightly less than 3 in doubles, and cutting it off would lose a frame.
    for (int64_t frames = Nearest<int64_t>(seconds / kFrameSeconds); frames > 0; --frames) game.Frame(kFrameSeconds);
}

// Takes three forms: "/path" from the scene root, "Class/child" from the newest component of that
// class, and "Class.field/child" from what that component's field refers to. The child part may be
// left out.
Node& Driver::Resolve(std::string_view target) const {
    if (target.starts_with('/')) return Scene::At(target);
    const std::string_view head = target.substr(0, target.find('/'));
    const std::string_view childPath = target.substr(std::min(head.size() + 1, target.size()));
    const size_t dot = head.find('.');
    Component* component = Newest(head.substr(0, dot));
    if (dot == head.npos) return component->GetNode().At(childPath);

    const Fields fields = component->WiredFields();
    const Field* field = fields.Find(head.substr(dot + 1));
    const auto* refs = field ? std::get_if<RefField>(&field->value) : nullptr;
    // An unknown field, a list and an empty reference all end in the same error below.
    Object* object = refs && !refs->isList ? refs->get().front() : nullptr;
    if (!object) throw std::runtime_error(std::string(head) + " is not wired to a node");
    // A wired component stands for its node; any other object is cast to a node unchecked, so the
    // field must hold one of the two.
    const auto* wired = dynamic_cast<Component*>(object);
    return (wired ? wired->GetNode() : static_cast<Node&>(*object)).At(childPath);
}

void Driver::Tap(Node& node) {
    if (!node.IsShownInTree()) throw std::runtime_error(node.Path() + " is hidden");
    // Scrolling comes before any position is read, since it can move the node. Nested views are
    // handled from the inner to the outer.
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && node.IsInside(view->Content())) view->Reveal(node);
    }
    // As a player would, it looks before it taps: a control that has just appeared or changed, or what the last tap
    // uncovered, takes no press for a moment.
    // The node may go while it waits, as a window that closes by itself does.
    const Ref<Node> waited = node;
    // Copied now, because the message may be needed once the node no longer exists.
    const std::string path = node.Path();
    // The middle is worked out anew each turn, as the node may move. After 60 frames the wait
    // gives up and the tap goes on to the checks below.
    for (int frames = 0; frames < 60 && Input::SettlesIn(OnScreen(node).Center()) > 0; ++frames) {
        Wait(kFrameSeconds);
        // This must come before the next line, which touches the node.
        if (!waited) throw std::runtime_error(path + " is gone");
        if (!node.IsShownInTree()) throw std::runtime_error(path + " is hidden");
    }
    const Vec2 center = OnScreen(node).Center();
    if (!IsInView(node, center)) throw std::runtime_error(node.Path() + " is out of view");
    const Node* hit = Input::HitTest(center);
    // A tap on a label goes to the button around it, and that is as good.
    const bool reached = hit && (hit->IsInside(node) || node.IsInside(*hit));
    if (!reached) throw std::runtime_error(node.Path() + (hit ? " is covered by " + hit->Path() : " takes no taps"));
    // The middle counts from the lower left, and TapAt expects the upper left and flips it back.
    TapAt(FlipY(center));
}

// Only a runtime_error counts as a refusal; other exceptions pass through. Scrolling and frames
// spent before the refusal are not undone.
bool Driver::TryTap(Node& node) {
    try {
        Tap(node);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Driver::TapAt(Vec2 point) {
    Input::Push({InputEvent::Kind::Down, FlipY(point)});
    // The press gets a frame of its own, so the game handles it before the release arrives.
    Wait(kFrameSeconds);
    Input::Push({InputEvent::Kind::Up, FlipY(point)});
    Wait(2 * kFrameSeconds);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    Input::Push({InputEvent::Kind::Down, FlipY(from)});
    // Starts at 1 because the press is already at the start point, and ends at 12/12, exactly on
    // the target. From x 0 to 120 the moves fall on 10, 20 and so on to 120.
    for (int step = 1; step <= kSteps; ++step) {
        Wait(kFrameSeconds);
        Input::Push({InputEvent::Kind::Move, FlipY(Lerp(from, to, static_cast<float>(step) / kSteps))});
    }
    // The finger rests before it lifts, so what was dragged stays where it was put.
    Wait(0.5);
    Input::Push({InputEvent::Kind::Up, FlipY(to)});
    Wait(2 * kFrameSeconds);
}

void Driver::Key(const std::string& name) {
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        Input::Push({.kind = kind, .text = name});
        Wait(kFrameSeconds);
    }
}

void Driver::Type(const std::string& text) {
    Input::Push({.kind = InputEvent::Kind::Text, .text = text});
    Wait(kFrameSeconds);
}

// The clock moves between leaving and returning, so the game comes back to a later time without
// having run frames for it.
void Driver::Background(double seconds) {
    game.GetRun().GoToBackground();
    game.GetPlatform().AdvanceSimulatedClock(seconds);
    game.GetRun().ComeBack(seconds);
    Wait(2 * kFrameSeconds);
}

Offscreen& Driver::Screen() {
    if (!screen) screen = std::make_unique<Offscreen>();
    return *screen;
}

float DrawnSizeOnScreen(const Text& text) {
    const Node& node = text.GetNode();
    Transform toScreen = node.WorldTransform();
    if (!node.GetInParents<Canvas>() && Camera::Main()) toScreen = Camera::Main()->WorldToScreen() * toScreen;
    // The root of the determinant's size is the mean scale of both axes: scaling by 2 and 2 gives
    // 4 and so a factor of 2. The absolute value covers mirrored nodes, whose determinant is
    // negative.
    return text.DrawnSize() * std::sqrt(std::abs(toScreen.Determinant()));
}

// The entries after rect appear only when the node has the matching component, so a reader must
// allow for their absence.
Value::Object Describe(const Node& node) {
    const Bounds area = OnScreen(node);
    // Left, top, width and height. The top comes from max.y: on a screen 1000 high, an area from y
    // 100 to 300 has its top at 700.
    const Value::Array rect = {Nearest(area.min.x), Nearest(kScreenSize.y - area.max.y), Nearest(area.Size().x),
                               Nearest(area.Size().y)};
    Value::Object facts = {{"path", node.Path()}, {"shown", node.IsShownInTree()}, {"rect", rect}};
    if (const Text* text = node.GetInChildren<Text>()) {
        facts.emplace_back("text", text->GetText());
        facts.emplace_back("overflow", text->Overflows());
        // Kept to one decimal: 23.46 becomes 234.6, then 235, then 23.5.
        facts.emplace_back("size", std::round(DrawnSizeOnScreen(*text) * 10) / 10);
    }
    if (const auto* control = node.Get<Control>()) facts.emplace_back("interactable", control->IsInteractable());
    if (const auto* toggle = node.Get<Toggle>()) facts.emplace_back("on", toggle->IsOn());
    if (const auto* slider = node.Get<Slider>()) facts.emplace_back("value", slider->Value());
    if (const auto* field = node.Get<InputField>()) facts.emplace_back("value", field->GetText());
    return facts;
}

} // namespace Vellmor
