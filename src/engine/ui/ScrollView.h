#pragma once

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

    Ref<Node> content;
    Ref<Node> thumb; // shows within its parent which part of a long list is in view
    Vec2 velocity;   // screen units a real second
    Vec2 draggedThisFrame;
    bool dragging = false;
};

} // namespace Vellmor
