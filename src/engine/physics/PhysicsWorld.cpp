/*
 * Runs the physics step for the live colliders: node state is written to Box2D bodies, the solver
 * runs, the results go back to nodes and rigid bodies, and only then do components hear of
 * contacts. A collider has at most one body with one fixture, which is rebuilt when its shape,
 * layer or trigger flag changes. Overlap and point queries read the nodes' present transforms
 * instead of the bodies, so they see moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace Vellmor {

namespace {

// Box2D is tuned for things a metre large near its origin. Creatures are a fraction of a unit large and live around
// the middle of the screen, so its space is magnified and centred there.
constexpr float kMetresPerUnit = 6;
constexpr Vec2 kOrigin{kScreenSize.x / 2, kScreenSize.y / 2};
constexpr float kSmallest = 0.02f; // metres

RunStatic<PhysicsWorld> current;

b2Vec2 ToMetres(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
Vec2 ToUnits(b2Vec2 v) { return Vec2{v.x, v.y} / kMetresPerUnit; }

using AnyShape = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

AnyShape MakeShape(const Collider::Shape& shape) {
    const b2Vec2 center = ToMetres((shape.a + shape.b) / 2);
    // The floor of 0.02 metres, about 0.0033 units, keeps a box or circle of zero size from
    // becoming a degenerate shape. Edges use their ends directly.
    const b2Vec2 half = b2Max(ToMetres((shape.b - shape.a) / 2), {kSmallest, kSmallest});
    if (shape.kind == Collider::Kind::Box) {
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, center, 0);
        return box;
    }
    if (shape.kind == Collider::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = center;
        // A stretched circle stays a circle by its larger half: radius 0.5 under a scale of (2, 1)
        // becomes 1 in units, 6 in metres.
        circle.m_radius = std::max(half.x, half.y);
        return circle;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToMetres(shape.a), ToMetres(shape.b));
    return edge;
}

const b2Shape* Base(const AnyShape& shape) {
    return std::visit([](const b2Shape& base) { return &base; }, shape);
}

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

uint16 LayerBit(const Node& node) { return static_cast<uint16>(1u << node.LayerNumber()); }

bool FiltersAlike(const b2Fixture& fixture, const Collider& collider) {
    return fixture.IsSensor() == collider.isTrigger &&
           fixture.GetFilterData().categoryBits == LayerBit(collider.GetNode());
}

// Box2D lets a body sleep on in mid-air when what it rests on is put elsewhere.
void WakeWithNeighbours(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

} // namespace

PhysicsWorld& PhysicsWorld::Current() { return *current; }

PhysicsWorld::PhysicsWorld() : world(std::make_unique<b2World>(ToMetres({0, -kGravity}))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { colliders.push_back(&collider); }

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    // The body takes its fixture and contacts with it. With the pointer cleared, PushToBody builds
    // a new body if the collider is shown again.
    if (collider.body) world->DestroyBody(std::exchange(collider.body, nullptr));
    if (collider.rigidBody) collider.rigidBody->hasShape = false;
    collider.GetNode().look.shift = {};
}

void PhysicsWorld::BuildFixture(Collider& collider, const Collider::Shape& shape) {
    if (b2Fixture* old = collider.body->GetFixtureList()) collider.body->DestroyFixture(old);
    const AnyShape made = MakeShape(shape);
    b2FixtureDef fixture;
    fixture.shape = Base(made);
    fixture.isSensor = collider.isTrigger;
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounce;
    fixture.filter.categoryBits = LayerBit(collider.GetNode());
    fixture.filter.maskBits = static_cast<uint16>(collider.meetsMask);
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.body->CreateFixture(&fixture);
    collider.body->SetAwake(true);
    collider.builtShape = shape;
}

void PhysicsWorld::PushToBody(Collider& collider) {
    const Node& node = collider.GetNode();
    // Looked for at the first step, so that code may add the collider and the body in either order.
    if (!std::exchange(collider.stepped, true)) collider.rigidBody = node.Get<RigidBody>();
    RigidBody* rigid = collider.rigidBody;
    if (collider.isTrigger && !rigid && !collider.body) return;
    const bool isNew = !collider.body;
    const Transform toWorld = node.WorldTransform();
    if (isNew) {
        b2BodyDef definition;
        definition.fixedRotation = true;
        collider.body = world->CreateBody(&definition);
        collider.lastMove = {};
    }
    b2Body& body = *collider.body;
    body.SetType(!rigid ? b2_staticBody : rigid->kinematic ? b2_kinematicBody : b2_dynamicBody);
    // A node that only the solver moved still matches seenPosition. Without this test every step
    // would teleport the body and wake its neighbours.
    if (isNew || toWorld.origin != collider.seenPosition) {
        body.SetTransform(ToMetres(toWorld.origin - kOrigin), 0);
        WakeWithNeighbours(body);
        collider.seenPosition = toWorld.origin;
    }
    const Collider::Shape shape = collider.ShapeUnder(toWorld);
    // A new body has no fixture yet, so isNew must be tested before GetFixtureList is
    // dereferenced.
    if (isNew || shape != collider.builtShape || !FiltersAlike(*body.GetFixtureList(), collider)) {
        BuildFixture(collider, shape);
    }
    if (!rigid) return;
    rigid->hasShape = true;
    if (body.IsEnabled() != rigid->simulated) body.SetEnabled(rigid->simulated);
    // The fixture is made without density, so the mass comes from here. This must follow SetType,
    // which recomputes the mass from the fixtures when the type changes.
    if (const b2MassData mass{rigid->mass, {0, 0}, 0}; body.GetMass() != mass.mass) body.SetMassData(&mass);
    if (body.GetGravityScale() != rigid->gravityScale) body.SetAwake(true);
    body.SetGravityScale(rigid->gravityScale);
    body.SetLinearDamping(rigid->linearDrag);
    // PullFromBody stored this same conversion, so on an older body a difference means that code
    // changed the velocity since, as AddImpulse does.
    if (rigid->velocity != ToUnits(body.GetLinearVelocity())) body.SetLinearVelocity(ToMetres(rigid->velocity));
}

void PhysicsWorld::PullFromBody(Collider& collider) {
    if (!collider.body || !collider.rigidBody) return;
    // Copied before the sleep test, so that a body which has just fallen asleep reports zero
    // velocity.
    collider.rigidBody->velocity = ToUnits(collider.body->GetLinearVelocity());
    collider.lastMove = {};
    if (!collider.body->IsAwake() || !collider.body->IsEnabled()) return;
    Node& node = collider.GetNode();
    const Vec2 before = node.LocalPosition();
    node.SetPosition(ToUnits(collider.body->GetPosition()) + kOrigin);
    collider.lastMove = node.LocalPosition() - before;
    collider.seenPosition = node.Position();
}

void PhysicsWorld::Step() {
    ++steps;
    // Pairs left from the last step still need their End after the last collider has gone.
    if (colliders.empty() && touching.empty()) return;
    for (Collider* collider : colliders) PushToBody(*collider);
    world->Step(Time::kFixedStep, 6, 3);
    for (Collider* collider : colliders) PullFromBody(*collider);
    DeliverContacts();
}

void PhysicsWorld::SmoothMotion(float shareOfStep) {
    for (Collider* collider : colliders) {
        // The shift leads back from the newest position: after a move of 0.2, a share of 0.25
        // gives -0.15, and a share of 1 gives none.
        if (collider->body) collider->GetNode().look.shift = collider->lastMove * (shareOfStep - 1);
    }
}

bool PhysicsWorld::Touching::IsSamePair(const Touching& other) const {
    if (trigger != other.trigger) return false;
    return (a.Get() == other.a && b.Get() == other.b) || (a.Get() == other.b && b.Get() == other.a);
}

// The contacts are read after the step and not from Box2D's callbacks, so that a step may do anything to the scene.
void PhysicsWorld::DeliverContacts() {
    std::swap(touching, touchedBefore);
    touching.clear();
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        // A sensor contact has no manifold points, and GetWorldManifold then leaves the normal
        // untouched.
        manifold.normal.SetZero();
        contact->GetWorldManifold(&manifold);
        // Collected before any delivery, since a component may hide a collider, which destroys its
        // body and the contacts in the list walked here.
        touching.push_back({ColliderOf(contact->GetFixtureA()),
                            ColliderOf(contact->GetFixtureB()),
                            {manifold.normal.x, manifold.normal.y},
                            contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
    }
    const auto isIn = [](const std::vector<Touching>& list, const Touching& pair) {
        return std::any_of(list.begin(), list.end(), [&](const Touching& other) { return other.IsSamePair(pair); });
    };
    const auto deliver = [](Phase phase, const Touching& pair) {
        // Box2D's normal runs from a to b, while Contact wants it towards the receiver. With the
        // ground as a and a crate on it as b, the normal (0, 1) goes to the crate as it is and to
        // the ground as (0, -1).
        Deliver(phase, pair.trigger, pair.a, pair.b, -pair.normal);
        Deliver(phase, pair.trigger, pair.b, pair.a, pair.normal);
    };
    for (const Touching& pair : touchedBefore) {
        if (!isIn(touching, pair)) deliver(Phase::End, pair);
    }
    for (const Touching& pair : touching) deliver(isIn(touchedBefore, pair) ? Phase::Stay : Phase::Begin, pair);
}

void PhysicsWorld::Deliver(Phase phase, bool trigger, Collider* to, Collider* other, Vec2 normal) {
    // An earlier delivery may have hidden either collider, so Begin and Stay need both live. End
    // does not, so that the partner of a hidden collider still hears of it.
    if (!to || !other || (phase != Phase::End && !(to->IsLive() && other->IsLive()))) return;
    if (trigger && phase != Phase::Begin) return;
    const Contact contact{other->GetNode(), normal};
    for (Component* component : to->GetNode().Components()) {
        if (!component->IsLive()) continue;
        Guarded([&] {
            if (trigger) return component->OnTriggerBegin(*other);
            if (phase == Phase::Begin) return component->OnContactBegin(contact);
            phase == Phase::Stay ? component->OnContactStay(contact) : component->OnContactEnd(contact);
        });
    }
}

bool PhysicsWorld::Overlap(const Collider& a, const Collider& b) {
    const Transform first = a.GetNode().WorldTransform();
    const Transform second = b.GetNode().WorldTransform();
    const AnyShape shapes[] = {MakeShape(a.ShapeUnder(first)), MakeShape(b.ShapeUnder(second))};
    return b2TestOverlap(Base(shapes[0]), 0, Base(shapes[1]), 0, {{0, 0}, b2Rot(0)},
                         {ToMetres(second.origin - first.origin), b2Rot(0)});
}

size_t Physics::Overlap(const Collider& area, uint32_t layerMask, std::span<Collider*> found) {
    const Bounds bounds = area.WorldBounds();
    size_t count = 0;
    for (Collider* other : current->colliders) {
        // A full span ends the search, so the count stays within its size and the newest colliders
        // are the ones left out.
        if (count == found.size()) break;
        if (other == &area || !(layerMask >> other->GetNode().LayerNumber() & 1)) continue;
        if (bounds.Intersects(other->WorldBounds()) && PhysicsWorld::Overlap(area, *other)) found[count++] = other;
    }
    return count;
}

std::vector<Node*> Physics::NodesAt(Vec2 point) {
    std::vector<Node*> nodes;
    for (Collider* collider : current->colliders) {
        // The bounding box decides, not the shape: for a circle of radius 0.5 around (0, 0), the
        // point (0.45, 0.45) counts although it lies about 0.64 away.
        if (collider->WorldBounds().Contains(point)) nodes.push_back(&collider->GetNode());
    }
    return nodes;
}

uint64_t Physics::StepCount() { return current->steps; }

void Physics::Step() { current->Step(); }

void Physics::SmoothMotion(float shareOfStep) { current->SmoothMotion(shareOfStep); }

} // namespace Vellmor
