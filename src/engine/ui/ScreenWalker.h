#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace Vellmor {

// A shown node as it lies on the screen.
struct PlacedNode {
    const Node& node;
    const Graphic* graphic; // none when it has none or that is disabled
    Transform toScreen;
    Bounds clip;
    Color tint;
};

// Goes through what is shown, back to front, for drawing and for hit testing.
class ScreenWalker {
public:
    using Visit = std::function<void(const PlacedNode&)>;

    // `withLooks` adds what changes only the drawing, such as the dip of a pressed button.
    static void WalkInterface(bool withLooks, const Visit& visit);
    // The nodes outside any canvas, in tree order, as the camera sees them.
    static void WalkWorld(const Visit& visit);

private:
    static void Walk(const PlacedNode& parent, const Node& node, bool withLooks, const Visit& visit);
};

} // namespace Vellmor
