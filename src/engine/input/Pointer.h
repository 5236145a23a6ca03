#pragma once

#include "engine/core/Geometry.h"

namespace Vellmor {

// A component that also derives from this takes presses on its node's rectangle or collider, and on the children's.
// Every such component of the node gets them. Points are screen units from the lower left.
class PointerTarget {
public:
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerUp() {}
    // The pointer left the node while it was down.
    virtual void OnPointerExit() {}
    // Pressed and released on the node, without a drag in between.
    virtual void OnClick() {}

protected:
    ~PointerTarget() = default;
};

// A component that also derives from this takes the drags that begin on or below its node.
class DragTarget {
public:
    // A drag that is declined goes on to the parents.
    virtual bool AcceptsDrag(Vec2 delta) const = 0;
    virtual void OnDrag(Vec2 point, Vec2 delta) = 0;
    virtual void OnDragEnd() {}
    virtual void OnWheel(Vec2 /*delta*/) {}

protected:
    ~DragTarget() = default;
};

} // namespace Vellmor
