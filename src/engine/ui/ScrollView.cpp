/*
 * Scrolls a content node inside its parent. Drag and wheel move it at once through Move, which
 * keeps it within the view. OnFrame turns the drag into a speed, lets that fade after release,
 * glides to a card when snapping and updates the thumb. Once a frame leaves everything in place,
 * the state is kept in `rest`, and later frames return early while it still matches.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Vellmor {

namespace {
constexpr float kSpeedLeftAfterOneSecond = 0.03f;
constexpr float kRestingSpeed = 10;
constexpr float kSnapSpeed = 400; // below this a strip that snaps gives up its inertia and glides to a card
constexpr float kSnapRate = 12;   // shares of the way left a second
} // namespace

void ScrollView::Wire(Fields& fields) {
    fields("content", content).Optional("thumb", thumb)("horizontal", horizontal)("vertical", vertical);
    fields("snapToItems", snapToItems);
}

void ScrollView::SetContent(Node& node) {
    content = node;
    // The kept state belonged to the former content, so it is dropped and the next frame does its
    // work again.
    rest.reset();
    StopMovement();
}

void ScrollView::Move(Vec2 delta) {
    const Transform toScreen = content->Parent()->WorldTransform();
    // Undo maps a point, so the step is added to the origin first; the result is the step in the
    // parent's own space, where both bounds are measured.
    const Vec2 wanted = toScreen.Undo(toScreen.origin + delta);
    const Bounds own = ContentBounds();
    const Bounds view = ViewBounds();
    Vec2 step;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float spare = view.Size()[axis] - own.Size()[axis];
        const float toStart = view.min[axis] - own.min[axis];
        // Content of 300 in a view of 100 has a spare of -200. With view.min at 0 and own.min at
        // -50, the step is held between -150 and 50, which leaves own.min between -200 and 0.
        // Content that fits ignores the wanted step, and its pivot divides the spare.
        step[axis] = spare >= 0 ? toStart + spare * content->Placement().pivot[axis]
                                : std::clamp(wanted[axis], toStart + spare, toStart);
    }
    if (step.Length() > 0.01f) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

float ScrollView::VerticalPosition() const {
    const float range = ContentBounds().Size().y - ViewBounds().Size().y;
    return range > 0 ? std::clamp((ViewBounds().min.y - ContentBounds().min.y) / range, 0.0f, 1.0f) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    const Bounds own = content->WorldBounds();
    const Bounds view = content->Parent()->WorldBounds();
    StopMovement();
    // A position of 0 lines up the lower edges, and 1 the upper ones.
    Move({0, view.min.y - own.min.y - position * (own.Size().y - view.Size().y)});
}

void ScrollView::Reveal(const Node& node) {
    const Bounds target = node.WorldBounds();
    const Bounds view = content->Parent()->WorldBounds();
    StopMovement();
    if (!view.Contains(target.min) || !view.Contains(target.max)) Move(view.Center() - target.Center());
}

bool ScrollView::AcceptsDrag(Vec2 delta) const { return std::abs(delta.x) > std::abs(delta.y) ? horizontal : vertical; }

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    dragging = true;
    // Summed up, because OnFrame needs the whole way of the frame to work out a speed.
    draggedThisFrame = draggedThisFrame + delta;
    Move(delta);
}

void ScrollView::OnWheel(Vec2 delta) {
    StopMovement();
    Move(delta);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        // Blends towards the latest speed, so one uneven frame does not decide the throw: at 0.02
        // seconds the weight is 0.3. Holding still before letting go lets the speed sink.
        velocity = Lerp(velocity, draggedThisFrame / seconds, std::min(1.0f, seconds * 15));
    } else {
        // The power makes the fading independent of the frame rate: two frames of half a second
        // leave the same 0.03 as one of a second. It alone would not reach zero, hence the cut at
        // the resting speed.
        velocity = velocity.Length() < kRestingSpeed ? Vec2{} : velocity * std::pow(kSpeedLeftAfterOneSecond, seconds);
    }
    draggedThisFrame = {};
    // At rest the view works again only once the content has been resized or moved by code, or its cards changed. A
    // strip's cards are laid out by its content, which a change of their number or sizes resizes.
    const bool still = !dragging && velocity == Vec2{};
    if (!still) rest.reset();
    const Rest before = AtRest();
    if (rest == before) return;
    if (snapToItems && horizontal && !dragging && std::abs(velocity.x) < kSnapSpeed) {
        velocity = {};
        const float offset = SnapOffset();
        const float share = std::abs(offset) > 0.5f ? std::min(1.0f, seconds * kSnapRate) : 1; // the last bit at once
        if (std::abs(offset) > 0.01f) Move({offset * share, 0});
    }
    // OnDrag has already moved the content, so during a drag the zero step only applies the limits
    // again.
    Move(dragging ? Vec2{} : velocity * seconds);
    if (thumb) UpdateThumb();
    // Settled once a frame of this work leaves it where it was.
    if (still && AtRest() == before) rest = before;
}

float ScrollView::SnapOffset() const {
    const Bounds view = content->Parent()->WorldBounds();
    const Bounds own = content->WorldBounds();
    const Node* first = nullptr;
    float best = 0;
    for (const Node* item : content->Children()) {
        if (!item->IsShown()) continue;
        if (!first) first = item;
        // The first card's distance from the content's edge is kept for whichever card snaps. With
        // view.min at 100, that distance 10 and a card at 130, the offset is -20.
        const float offset = view.min.x + (first->WorldBounds().min.x - own.min.x) - item->WorldBounds().min.x;
        // The first card is taken unconditionally, since the initial 0 would otherwise beat all
        // real offsets.
        if (item == first || std::abs(offset) < std::abs(best)) best = offset;
    }
    return best;
}

void ScrollView::UpdateThumb() {
    const float share = ViewBounds().Size().y / std::max(ContentBounds().Size().y, 1.0f);
    thumb->SetShown(share < 0.999f);
    if (!thumb->IsShown()) return;
    RectPlacement place = thumb->Placement();
    // A view of 100 over content of 400 has a share of 0.25; at the top the thumb spans 0.75 to 1.
    const float bottom = VerticalPosition() * (1 - share);
    if (place.anchorMin.y == bottom && place.anchorMax.y == bottom + share) return;
    place.anchorMin.y = bottom;
    place.anchorMax.y = bottom + share;
    thumb->SetPlacement(place);
}

} // namespace Vellmor
