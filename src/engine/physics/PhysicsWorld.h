#pragma once

// Inside the engine only.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

class b2World;

namespace Vellmor {

// Keeps Box2D's bodies in step with the nodes, and turns its contacts into component steps.
class PhysicsWorld {
public:
    static constexpr float kGravity = 9.81f;
    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();
    void SmoothMotion(float shareOfStep);
    static bool Overlap(const Collider& a, const Collider& b);

    std::vector<Collider*> colliders; // the live ones, oldest first
    uint64_t steps = 0;

private:
    struct Touching {
        bool IsSamePair(const Touching& other) const;
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 normal; // from a to b
        bool trigger;
    };
    enum class Phase { Begin, Stay, End };

    void PushToBody(Collider& collider);
    static void BuildFixture(Collider& collider, const Collider::Shape& shape);
    static void PullFromBody(Collider& collider);
    void DeliverContacts();
    static void Deliver(Phase phase, bool trigger, Collider* to, Collider* other, Vec2 normal);

    std::unique_ptr<b2World> world;
    std::vector<Touching> touching;
    std::vector<Touching> touchedBefore;
};

} // namespace Vellmor
