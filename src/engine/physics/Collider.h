#pragma once

#include "engine/scene/Fields.h"

class b2Body;

namespace Vellmor {

class RigidBody;

// The shape of a node for physics. It follows the node's position, scale and mirroring, and never turns.
//
// With a `RigidBody` on the same node it moves; without one it stands still. A trigger without a body of its own is
// only an area for `Physics::Overlap`. A node has at most one collider.
class Collider : public Component {
public:
    enum class Kind { Box, Circle, Edge };
    // A box by two opposite corners, a circle by the box around it, an edge by its two ends.
    struct Shape {
        bool operator==(const Shape&) const = default;
        Kind kind;
        Vec2 a;
        Vec2 b;
    };

    void Wire(Fields& fields) override;
    Bounds WorldBounds() const;

    bool isTrigger = false;

protected:
    virtual Shape LocalShape() const = 0;

private:
    friend class PhysicsWorld;
    void OnWired() override;
    void OnShow() override;
    void OnHide() override;
    // Scaled as in the world, around the node's position.
    Shape ShapeUnder(const Transform& toWorld) const;

    float friction = 0.4f;
    float bounce = 0;
    std::vector<std::string> meets; // the layers that it collides with; empty: all
    uint32_t meetsMask = ~0u;

    bool stepped = false;
    b2Body* body = nullptr;
    Ref<RigidBody> rigidBody;
    Shape builtShape{};
    Vec2 seenPosition; // where the node was when physics last looked or wrote
    Vec2 lastMove;     // in the last step, in the parent's units
};

class BoxCollider : public Collider {
public:
    void Wire(Fields& fields) override {
        Collider::Wire(fields);
        fields("size", size)("offset", offset);
    }

private:
    Shape LocalShape() const override { return {Kind::Box, offset - size / 2, offset + size / 2}; }

    Vec2 size{1, 1};
    Vec2 offset;
};

class CircleCollider : public Collider {
public:
    void Wire(Fields& fields) override {
        Collider::Wire(fields);
        fields("radius", radius)("offset", offset);
    }

private:
    Shape LocalShape() const override {
        return {Kind::Circle, offset - Vec2{radius, radius}, offset + Vec2{radius, radius}};
    }

    float radius = 0.5f;
    Vec2 offset;
};

class EdgeCollider : public Collider {
public:
    void Wire(Fields& fields) override {
        Collider::Wire(fields);
        fields("from", from)("to", to);
    }
    // In the node's own space.
    void SetPoints(Vec2 first, Vec2 second) {
        from = first;
        to = second;
    }

private:
    Shape LocalShape() const override { return {Kind::Edge, from, to}; }

    Vec2 from{-0.5f, 0};
    Vec2 to{0.5f, 0};
};

} // namespace Vellmor
