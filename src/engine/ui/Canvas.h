#pragma once

#include "engine/scene/Fields.h"

namespace Vellmor {

// Makes a top-level node a piece of interface: it is drawn over the world in screen units, and takes taps.
class Canvas : public Component {
public:
    void Wire(Fields& fields) override { fields("order", order); }

    int order = 0; // a higher canvas is drawn over a lower one
};

// Cuts everything below this node to its rectangle, for drawing and for taps.
class Clip : public Component {};

} // namespace Vellmor
