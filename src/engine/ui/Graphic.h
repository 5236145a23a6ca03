#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Vellmor {

class Painter;

// What is drawn over what in the world, outside any canvas.
enum class SortingLayer { Background, Creatures, Effects, Texts };

// A component that draws. A node has at most one.
class Graphic : public Component {
public:
    void Wire(Fields& fields) override;

    // `toScreen` maps the node's own space to screen units; `tint` already holds `color`.
    virtual void Draw(Painter& painter, const Transform& toScreen, Color tint) const = 0;
    // The room that the content would like, for layouts.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

    Color color;
    // A tap on this node's rectangle goes to it or its parents, and not to what lies beneath.
    bool blocksTaps = false;
    SortingLayer sortingLayer = SortingLayer::Creatures;
    int sortingOrder = 0;
};

} // namespace Vellmor
