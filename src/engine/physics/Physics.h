#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace Vellmor {

// One touch of two solid colliders, as one of the two sees it.
struct Contact {
    Node& other;
    Vec2 normal; // from the other towards this one: upward for the one that stands on top
};

// The world in which bodies fall, collide and are found.
class Physics {
public:
    // Fills `found` with the live colliders on the layers of `layerMask` that overlap `area`, triggers included, oldest
    // first. Gives their number.
    static size_t Overlap(const Collider& area, uint32_t layerMask, std::span<Collider*> found);
    static std::vector<Node*> NodesAt(Vec2 point);
    static uint64_t StepCount();

private:
    friend class Run;
    static void Step();
    // Has bodies drawn between their last two steps, so that they move evenly at any frame rate.
    static void SmoothMotion(float shareOfStep);
};

} // namespace Vellmor
