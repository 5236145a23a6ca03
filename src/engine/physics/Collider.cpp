/*
 * Enters colliders in the current physics world while they are live, and scales a collider's local
 * shape for the solver or turns it into a world box.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Vellmor {

void Collider::Wire(Fields& fields) {
    fields("isTrigger", isTrigger)("friction", friction)("bounce", bounce)("meets", meets);
}

void Collider::OnWired() {
    // Naming layers replaces the default mask of all bits; an empty list leaves the mask alone.
    if (!meets.empty()) meetsMask = 0;
    for (const std::string& layer : meets) meetsMask |= Layers::Mask(layer);
}

void Collider::OnShow() { PhysicsWorld::Current().Add(*this); }

void Collider::OnHide() { PhysicsWorld::Current().Remove(*this); }

Collider::Shape Collider::ShapeUnder(const Transform& toWorld) const {
    const Shape local = LocalShape();
    const Vec2 a = toWorld.Turn(local.a);
    const Vec2 b = toWorld.Turn(local.b);
    // An edge keeps its ends as they are: sorting the coordinates of (0, 1) to (1, 0) would give
    // (0, 0) to (1, 1), a different line.
    if (local.kind == Kind::Edge) return {local.kind, a, b};
    // In this order a mirrored symmetric shape is the same shape, and turning round disturbs no contact.
    return {local.kind, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Bounds Collider::WorldBounds() const {
    const Shape local = LocalShape();
    const Vec2 span = local.b - local.a;
    return GetNode().WorldTransform()(
        Bounds::Around((local.a + local.b) / 2, {std::abs(span.x) / 2, std::abs(span.y) / 2}));
}

} // namespace Vellmor
