/*
 * Runs small arenas for a set number of frames and compares places, velocities and contact lines
 * with values worked out by hand. The fixture loads nodes from JSON, then gives the arena's
 * children a Feeler, which turns contact callbacks into lines of text. A test changes a body, runs
 * frames and takes the lines; taking empties the list, so a look covers the time since the one
 * before. At normal speed 50 frames make one second.
 */
#include "engine/EngineTest.h"
#include "engine/physics/RigidBody.h"

namespace Vellmor::Testing {
namespace {

// The expected heights and speeds rest on this, so it has to equal the engine's pull at a
// gravityScale of 1.
constexpr float kGravity = 9.81f;

// Keeps the contacts of its node, with a run of equal ones as one line.
class Feeler : public Component {
public:
    Lines Take() { return std::exchange(felt, {}); }

    // Set when a contact begins and left alone by stays. It points from the other node towards
    // this one.
    Vec2 normal;
    Event<Node&> onTouch;

private:
    void Feel(const std::string& phase, Node& other) {
        const std::string line = phase + " " + other.Name();
        // Folds just the stays: a begin, end or trigger reported twice in a row gives two lines,
        // so a test notices the repeat.
        if (phase != "stay" || felt.empty() || felt.back() != line) felt.push_back(line);
        // Comes last because a handler may destroy this node and this component with it; no member
        // may be touched after the call.
        onTouch(other);
    }
    void OnContactBegin(const Contact& contact) override {
        normal = contact.normal;
        Feel("begin", contact.other);
    }
    void OnContactStay(const Contact& contact) override { Feel("stay", contact.other); }
    void OnContactEnd(const Contact& contact) override { Feel("end", contact.other); }
    void OnTriggerBegin(Collider& other) override { Feel("trigger", other.GetNode()); }

    Lines felt;
};

// An arena where the game has it, in the middle of the screen, with its ground at height 0.
class PhysicsTest : public EngineTest {
protected:
    // Takes one or more JSON objects joined by commas, not an empty text, since the ground before
    // them already ends in a comma. Their positions count from the arena, as do those from
    // PlaceOf.
    void LoadArena(const std::string& nodes) {
        Load(R"({"name": "Arena", "position": [621, 1344], "children": [
            {"name": "Ground", "EdgeCollider": {"from": [-5, 0], "to": [5, 0]}}, )" +
             nodes + "]}");
        for (Node* node : At("Arena").Children()) node->Add<Feeler>();
    }
    // The box is 0.3 high with its middle at 0.15, so it starts right on the ground. Its first
    // contact lines are thrown away, which leaves a test with what its own change causes.
    void LoadRestingBox() {
        LoadArena(R"({"name": "Box", "position": [0, 0.15], "RigidBody": {}, "BoxCollider": {"size": 0.3}})");
        Frames(100);
        Felt("Box");
    }
    static Lines Felt(const std::string& name) { return The<Feeler>(name).Take(); }
    static Vec2 PlaceOf(const std::string& name) { return At(name).LocalPosition(); }
};

TEST_F(PhysicsTest, ABodyLandsRestsAndLeavesWithAnImpulse) {
    // At scale 2 both shapes reach 0.15 below the node, half of 0.15 * 2 or a radius of 0.075 * 2,
    // so one resting height serves for both.
    for (const std::string shape : {R"("BoxCollider": {"size": 0.15})", R"("CircleCollider": {"radius": 0.075})"}) {
        SCOPED_TRACE(shape);
        LoadArena(R"({"name": "Body", "position": [0, 1], "scale": 2, "RigidBody": {"mass": 2}, )" + shape + "}");
        Frames(100);
        EXPECT_THAT(PlaceOf("Body"), IsNear({0, 0.15f}));
        EXPECT_THAT(Felt("Body"), ElementsAre("begin Ground", "stay Ground"));
        EXPECT_THAT(The<Feeler>("Body").normal, IsNear({0, 1}));
        EXPECT_THAT(The<Feeler>("Ground").normal, IsNear({0, -1}));

        The<RigidBody>("Body").AddImpulse({0, 8});
        Frames(20);
        // An impulse of 8 on mass 2 gives a speed of 4 and a rise of 16 / 19.62, about 0.82. The
        // top comes after 4 / 9.81 = 0.41 s, close to these 20 frames, and the landing after about
        // 41 frames.
        EXPECT_THAT(PlaceOf("Body"), IsNear({0, 0.15f + 4 * 4 / (2 * kGravity)}, 0.05f));
        Frames(40);
        EXPECT_THAT(Felt("Body"), ElementsAre("stay Ground", "end Ground", "begin Ground", "stay Ground"));
    }
}

TEST_F(PhysicsTest, ABodyFliesAlikeWithAndWithoutAShape) {
    struct Case {
        std::string body;
        Vec2 velocityAfterOneSecond;
    };
    // Drag of 1 leaves 2 / e, about 0.74, after a second; a kinematic body heeds neither gravity
    // nor drag.
    const Case cases[] = {{R"({"gravityScale": 0})", {2, 0}},
                          {R"({"gravityScale": 0.5})", {2, -kGravity / 2}},
                          {R"({"gravityScale": 0, "linearDrag": 1})", {2 / std::exp(1.0f), 0}},
                          {R"({"kinematic": true, "linearDrag": 1})", {2, 0}}};
    for (const auto& [body, velocity] : cases) {
        SCOPED_TRACE(body);
        // Bare has no collider, so the two can share a place without pushing each other. At half
        // gravity they fall about 2.5 from height 9, which keeps Solid clear of the ground.
        LoadArena(R"({"name": "Solid", "position": [0, 9], "BoxCollider": {}, "RigidBody": )" + body +
                  R"(}, {"name": "Bare", "position": [0, 9], "RigidBody": )" + body + "}");
        for (const char* name : {"Solid", "Bare"}) The<RigidBody>(name).velocity = {2, 0};
        Frames(50);
        for (const char* name : {"Solid", "Bare"}) EXPECT_THAT(The<RigidBody>(name).velocity, IsNear(velocity, 0.02f));
        EXPECT_THAT(PlaceOf("Solid"), IsNear(PlaceOf("Bare")));
    }
}

TEST_F(PhysicsTest, ACollisionSharesMomentumByMass) {
    LoadArena(R"({"name": "Heavy", "position": [-2, 2], "RigidBody": {"mass": 3, "gravityScale": 0}, "BoxCollider": {}},
                 {"name": "Light", "position": [0, 2], "RigidBody": {"gravityScale": 0}, "BoxCollider": {}})");
    The<RigidBody>("Heavy").velocity = {4, 0};
    Frames(30);
    // There is no bounce: the momentum 3 * 4 = 12 is shared by a mass of 3 + 1, Light having the
    // default mass of 1, which gives a speed of 3.
    EXPECT_THAT(The<RigidBody>("Light").velocity, IsNear({3, 0}));
    EXPECT_THAT(The<Feeler>("Light").normal, IsNear({1, 0}));
    EXPECT_THAT(The<Feeler>("Heavy").normal, IsNear({-1, 0}));
}

TEST_F(PhysicsTest, TurningRoundMirrorsTheShapeAndKeepsTheFooting) {
    LoadArena(
        R"({"name": "Hero", "position": [0, 0.15], "RigidBody": {}, "BoxCollider": {"size": 0.3, "offset": [1, 0]}},
                 {"name": "Left", "position": [-1, 0.2], "RigidBody": {"kinematic": true},
                  "CircleCollider": {"radius": 0.1, "isTrigger": true}})");
    Frames(60);
    EXPECT_THAT(Felt("Hero"), ElementsAre("begin Ground", "stay Ground"));
    // Mirrors the offset too, so the box moves from around x = 1 to around x = -1, where it
    // encloses the trigger circle. A new begin or end with the ground would mean that the turn
    // broke the footing.
    At("Hero").SetScale({-1, 1});
    Frames(10);
    EXPECT_THAT(Felt("Hero"), testing::Each(testing::AnyOf("stay Ground", "trigger Left")));
    EXPECT_THAT(Felt("Left"), ElementsAre("trigger Hero"));
    EXPECT_THAT(PlaceOf("Hero"), IsNear({0, 0.15f}));
}

TEST_F(PhysicsTest, AShotReportsOnceWhatItMeetsAndPushesNothing) {
    // The shot passes through both boxes at height 0.2, below their tops at 0.3. It meets the
    // Enemy layer alone, so Friend, passed first, leaves no line.
    LoadArena(
        R"({"name": "Friend", "layer": "Hero", "position": [1, 0.15], "RigidBody": {}, "BoxCollider": {"size": 0.3}},
                 {"name": "Foe", "layer": "Enemy", "position": [2, 0.15], "RigidBody": {}, "BoxCollider": {"size": 0.3}},
                 {"name": "Shot", "position": [0, 0.2], "RigidBody": {"gravityScale": 0},
                  "CircleCollider": {"radius": 0.05, "isTrigger": true, "meets": ["Enemy"]}})");
    The<RigidBody>("Shot").velocity = {3, 0};
    Frames(50);
    EXPECT_THAT(Felt("Shot"), ElementsAre("trigger Foe"));
    EXPECT_THAT(Felt("Foe"), testing::Contains("trigger Shot").Times(1));
    EXPECT_THAT(PlaceOf("Shot"), IsNear({3, 0.2f}));
    EXPECT_THAT(PlaceOf("Foe"), IsNear({2, 0.15f}));
}

TEST_F(PhysicsTest, ARestingBodyAnswersEveryChange) {
    struct Case {
        const char* change;
        void (*apply)();
    };
    const Case cases[] = {
        {"ground hidden", [] { At("Ground").Hide(); }},
        {"ground lowered",
         [] {
             At("Ground").SetLocalPosition({0, -3});
         }},
        {"ground shortened",
         [] {
             The<EdgeCollider>("Ground").SetPoints({2, 0}, {5, 0});
         }},
        {"collider disabled", [] { The<Collider>("Box").SetEnabled(false); }},
        {"made a trigger", [] { The<Collider>("Box").isTrigger = true; }},
        {"gravity reversed", [] { The<RigidBody>("Box").gravityScale = -1; }},
        {"put elsewhere",
         [] {
             At("Box").SetLocalPosition({0, 3});
         }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        LoadRestingBox();
        apply();
        Frames(20);
        // In 20 frames, or 0.4 s, a free body moves 0.5 * 9.81 * 0.16, about 0.78, down or, with
        // gravity reversed, up. The box put at height 3 is still above 2 by then.
        EXPECT_GT(std::abs(PlaceOf("Box").y - 0.15f), 0.5f);
        EXPECT_THAT(Felt("Box"), testing::Contains("end Ground").Times(1));
    }
}

TEST_F(PhysicsTest, LayerAndKindMayChangeInFlight) {
    LoadArena(R"({"name": "Net", "position": [0, 1], "EdgeCollider": {"meets": ["Enemy"]}},
                 {"name": "Box", "position": [0, 3], "RigidBody": {"kinematic": true}, "BoxCollider": {"size": 0.3}})");
    Frames(50);
    EXPECT_THAT(PlaceOf("Box"), IsNear({0, 3}));
    The<RigidBody>("Box").kinematic = false;
    The<RigidBody>("Box").simulated = false;
    Frames(50);
    EXPECT_THAT(PlaceOf("Box"), IsNear({0, 3}));
    The<RigidBody>("Box").simulated = true;
    // The net stops just this layer. Without the change the box would fall past it and rest on the
    // ground at 0.15 instead of 1.15.
    At("Box").SetLayerNumber(Layers::Number("Enemy"));
    Frames(50);
    EXPECT_THAT(PlaceOf("Box"), IsNear({0, 1.15f}));
}

TEST_F(PhysicsTest, ContactsBeginAnewWhenTheArenaIsShownAgain) {
    LoadRestingBox();
    At("Arena").Hide();
    Frames(2);
    At("Arena").Show();
    Frames(5);
    // Hiding the whole arena drops the contact with no end line for the box, unlike hiding the
    // ground alone, so the list starts with a begin.
    EXPECT_THAT(Felt("Box"), ElementsAre("begin Ground", "stay Ground"));
}

TEST_F(PhysicsTest, AContactMayDestroyBothSides) {
    LoadRestingBox();
    // The lambda captures nothing, and other is the ground, which outlives the box, so it can go
    // on after the box and the event that holds it are gone.
    The<Feeler>("Box").onTouch.Add([](Node& other) {
        At("Box").DestroyNow();
        other.DestroyNow();
    });
    Frames(3);
    EXPECT_EQ(At("Arena").ChildCount(), 0);
}

TEST_F(PhysicsTest, OverlapFindsTrueShapesByLayerWithoutAStep) {
    LoadArena(
        R"({"name": "Fist", "position": [0, 2], "CircleCollider": {"radius": 0.5, "offset": [1, 0], "isTrigger": true}},
                 {"name": "Near", "layer": "Enemy", "position": [1.5, 2], "BoxCollider": {"size": 0.2}},
                 {"name": "Corner", "layer": "Enemy", "position": [1.55, 2.55], "BoxCollider": {"size": 0.2}},
                 {"name": "Ghost", "layer": "Enemy", "position": [1, 2], "BoxCollider": {"isTrigger": true}},
                 {"name": "Gone", "layer": "Enemy", "position": [1, 2], "shown": false, "BoxCollider": {}},
                 {"name": "Friend", "layer": "Hero", "position": [1, 2], "BoxCollider": {}},
                 {"name": "Behind", "layer": "Enemy", "position": [-1, 2], "BoxCollider": {}})");
    const auto struck = [](size_t room) {
        std::vector<Collider*> found(room);
        // Overlap returns how many places it filled, at most room. Cutting off the rest keeps the
        // loop from following null pointers.
        found.resize(Physics::Overlap(The<Collider>("Fist"), Layers::Mask("Enemy"), found));
        Lines names;
        for (const Collider* collider : found) names.push_back(collider->Name());
        return names;
    };
    // The circle lies round (1, 2). Near comes within 0.4 of that centre, under the radius of 0.5,
    // while Corner is about 0.64 away although the bounding boxes overlap.
    EXPECT_THAT(struck(8), ElementsAre("Near", "Ghost"));
    EXPECT_THAT(struck(1), ElementsAre("Near"));
    At("Fist").SetScale({-1, 1});
    EXPECT_THAT(struck(8), ElementsAre("Behind"));
}

TEST_F(PhysicsTest, TheGameSpeedDoesNotChangeAFlight) {
    const auto landing = [&](float speed) {
        Restart();
        LoadArena(R"({"name": "Box", "position": [0, 1], "RigidBody": {}, "BoxCollider": {"size": 0.3}})");
        The<RigidBody>("Box").AddImpulse({2, 3});
        Time::SetSpeed(speed);
        // At speed 100 two frames cover the same 4 s of game time as 200 frames at speed 1.
        Frames(static_cast<int>(200 / speed));
        return PlaceOf("Box");
    };
    // Makes sure that the box has flown at all, as two boxes that never moved would be equal too.
    EXPECT_GT(landing(1).x, 1);
    EXPECT_EQ(landing(1), landing(100));
}

} // namespace
} // namespace Vellmor::Testing
