#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Vellmor {

// A body without a shape cannot meet anything, so it needs no solver.
void RigidBody::OnFixedStep() {
    if (hasShape || !simulated) return;
    // A collider that has just been shown gets its shape later in this same step.
    if (const Collider* collider = GetNode().Get<Collider>(); collider && collider->IsLive()) return;
    if (!kinematic) {
        velocity.y -= PhysicsWorld::kGravity * gravityScale * Time::kFixedStep;
        velocity = velocity / (1 + linearDrag * Time::kFixedStep);
    }
    GetNode().SetPosition(GetNode().Position() + velocity * Time::kFixedStep);
}

} // namespace Vellmor
