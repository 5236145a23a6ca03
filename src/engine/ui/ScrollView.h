#pragma once

#include <optional>

#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

// Moves its content within the content's parent, the viewport, by drag, wheel and inertia. Content smaller than the
// viewport rests where its pivot says.
class ScrollView : public Component, public DragTarget {
public:
    void Wire(Fields& fields) override;

    Node& Content() const { return *content; }
    void SetContent(Node& node);
    // 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // Moves just far enough for a node of the content to be in view.
    void Reveal(const Node& node);
    void StopMovement() { velocity = {}; }

    bool horizontal = false;
    bool vertical = true;
    // A strip of cards: once let go, it glides to rest with a card at its start, as far from the edge as the first
    // card is from the content's own start, so that a strip sized for whole cards shows no card cut in two.
    bool snapToItems = false;

private:
    void OnFrame() override;
    void OnHide() override { OnDragEnd(); }
    bool AcceptsDrag(Vec2 delta) const override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(Vec2 delta) override;

    // By screen units, as far as the viewport allows.
    void Move(Vec2 delta);
    Bounds ContentBounds() const { return content->LocalTransform()(content->LocalBounds()); }
    Bounds ViewBounds() const { return content->Parent()->LocalBounds(); }
    void UpdateThumb();
    // Screen units that bring the nearest card to the start of the strip; zero when there is no card.
    float SnapOffset() const;

    // What a view at rest shows; while it stays the same, there is nothing to move, snap or mark.
    struct Rest {
        Bounds content, view;
        int items;
        bool operator==(const Rest&) const = default;
    };
    Rest AtRest() const { return {ContentBounds(), ViewBounds(), content->ChildCount()}; }

    Ref<Node> content;
    Ref<Node> thumb; // shows within its parent which part of a long list is in view
    Vec2 velocity;   // screen units a real second
    Vec2 draggedThisFrame;
    bool dragging = false;
    std::optional<Rest> rest; // since it came to rest
};

} // namespace Vellmor
