#pragma once

#include "engine/scene/Fields.h"

namespace Vellmor {

// Lets physics move its node. The node's collider gives it its shape; while that is disabled, the body goes on
// moving and touches nothing.
class RigidBody : public Component {
public:
    void Wire(Fields& fields) override {
        fields("mass", mass)("gravityScale", gravityScale)("linearDrag", linearDrag)("kinematic", kinematic);
    }
    void AddImpulse(Vec2 impulse) { velocity = velocity + impulse / mass; }

    Vec2 velocity; // world units a second
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    bool kinematic = false; // moved only by its velocity, never by gravity or a collision
    bool simulated = true;

private:
    friend class PhysicsWorld;
    void OnFixedStep() override;

    bool hasShape = false;
};

} // namespace Vellmor
