// Where a node is and how large. Sizes are worked out when asked for and kept until anything they could depend on
// changes, so a hidden page or an unchanged one costs nothing.

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Vellmor {

namespace {
// One count for all nodes. It starts above the 0 in `layoutSeen`, so a new node is out of date
// from the start.
RunStatic<uint64_t> layoutVersion{1};
}

void Node::InvalidateLayout() const {
    if (rect) ++*layoutVersion;
}

// A hidden node is not placed by its parent's layout and falls back to its anchors.
bool Node::IsPlacedByLayout() const {
    return rect && shown && parent && parent->layout && !(element && element->IgnoresLayout());
}

Vec2 Node::ParentSize() const { return Parent() ? parent->Size() : kScreenSize; }

// Where a rectangle's pivot lies at offset zero, from the parent's origin.
Vec2 Node::AnchorPoint() const {
    // Example: both anchors at 1 in a parent 200 wide with pivot 0.5 give (1 - 0.5) * 200 = 100
    // right of its origin. At the top of the scene the origin is the screen's corner, so no pivot
    // is taken off.
    const Vec2 fraction = rect->anchorMin + (rect->anchorMax - rect->anchorMin) * rect->pivot;
    return ParentSize() * (Parent() ? fraction - parent->Placement().pivot : fraction);
}

void Node::UpdateLayout() const {
    if (layoutSeen == *layoutVersion) return;
    if (IsPlacedByLayout()) {
        // Here `size` and `layoutSeen` are left to the parent's layout, which is handed the
        // version.
        parent->layout->Arrange(*layoutVersion);
        return;
    }
    // Anchors 0 to 1 with a delta of -20 in a parent 200 wide give 180.
    size = ParentSize() * (rect->anchorMax - rect->anchorMin) + rect->sizeDelta;
    if (element && element->FitsWidth()) size.x = PreferredWidth();
    // Comes after the width, which the height may depend on.
    if (element && element->FitsHeight()) size.y = PreferredHeight(size.x);
    layoutSeen = *layoutVersion;
}

Vec2 Node::Size() const {
    if (!rect) return {};
    UpdateLayout();
    return size;
}

float Node::PreferredWidth() const {
    if (element && element->PreferredSize().x >= 0) return element->PreferredSize().x;
    // Anchors that meet span nothing, so the delta is the whole width. A node that fits its
    // content is excepted, or its old delta would decide instead of the content.
    const bool fixed = rect && rect->anchorMin.x == rect->anchorMax.x && !(element && element->FitsWidth());
    if (fixed) return rect->sizeDelta.x;
    const float content = layout ? layout->ContentWidth() : graphic ? graphic->ContentWidth() : 0;
    return std::max(content, element ? element->MinSize().x : 0);
}

float Node::PreferredHeight(float width) const {
    if (element && element->PreferredSize().y >= 0) return element->PreferredSize().y;
    const bool fixed = rect && rect->anchorMin.y == rect->anchorMax.y && !(element && element->FitsHeight());
    if (fixed) return rect->sizeDelta.y;
    const float content = layout ? layout->ContentHeight(width) : graphic ? graphic->ContentHeight(width) : 0;
    return std::max(content, element ? element->MinSize().y : 0);
}

void Node::SetPlacement(const RectPlacement& placement) {
    rect = placement;
    // Also invalidates the layout, which works only once `rect` is set.
    FindRoles();
}

void Node::SetSize(Vec2 value) {
    RectPlacement placement = Placement();
    // Both anchors move to the point under the pivot: 0 to 1 with pivot 0.5 becomes 0.5 and 0.5.
    // The pivot stays put and the delta becomes the full size.
    placement.anchorMin = placement.anchorMax =
        placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    placement.sizeDelta = value;
    SetPlacement(placement);
}

Bounds Node::LocalBounds() const {
    // A width of 100 with pivot 0.25 runs from -25 to 75.
    const Vec2 min = -Size() * Placement().pivot;
    return {min, min + Size()};
}

Vec2 Node::LocalPosition() const {
    if (!rect) return position;
    if (!IsPlacedByLayout()) return AnchorPoint() + rect->offset;
    UpdateLayout();
    // `corner` counts from the parent's lower left, so the parent's minimum leads back to its
    // origin: -100 + 10 + 40 * 0.5 = -70.
    return parent->LocalBounds().min + corner + size * rect->pivot;
}

void Node::SetLocalPosition(Vec2 value) { SetAnchoredPosition(rect ? value - AnchorPoint() : value); }

Transform Node::WorldTransform() const {
    return Parent() ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

// The node's own rotation and scale turn around this point, so the parent's transform is enough.
Vec2 Node::Position() const { return Parent() ? parent->WorldTransform()(LocalPosition()) : LocalPosition(); }

void Node::SetPosition(Vec2 world) { SetLocalPosition(Parent() ? parent->WorldTransform().Undo(world) : world); }

} // namespace Vellmor
