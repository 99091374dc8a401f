/*
 * Checks ray casts, trigger reports and rigid body motion in a small world built anew for each
 * test. Add places a named object with a collider, Run advances physics by whole steps, and
 * Witness records the contact calls it receives as lines of text. A contact test moves or pushes
 * an object, runs at least one step, then compares those lines; ray casts need no step.
 */
#include "physics/Physics.h"

#include "physics/RigidBody.h"
#include "scene/World.h"
#include "support/LogCatcher.h"
#include "support/Near.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sits on the collider's own object or on the one that holds its rigid body, as Carrier does for
// Tip.
struct Witness : Component, ContactListener {
    void OnTriggerEnter(const Ref<Collider>& other) override { heard.push_back("enter " + other->Name()); }
    void OnTriggerExit(const Ref<Collider>& other) override { heard.push_back("exit " + other->Name()); }
    void OnCollision(const Collision& collision) override {
        heard.push_back("hit " + collision.other->Name());
        last = collision;
    }

    std::vector<std::string> heard;
    Collision last;
};

class PhysicsTest : public testing::Test {
protected:
    // Default shapes have unit size, so the scale is the full size: a sphere scaled by 2 has a
    // radius of 1.
    template <class Shape = BoxCollider>
    Ref<SceneObject> Add(const std::string& name, Vector3 at, Vector3 scale = Vector3(1)) {
        const auto object = SceneObject::Create(name);
        object->SetPosition(at);
        object->SetLocalScale(scale);
        object->Add<Shape>();
        return object;
    }

    void Run(float seconds = 0.01f) {
        // Any remainder costs a whole step: the default 0.01 makes one, and 0.39 makes twelve,
        // which is 0.4 seconds.
        for (; seconds > 0; seconds -= 1.0f / 30) physics.Step(1.0f / 30);
    }

    World world;
    Physics physics;
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderWhereItIsNow) {
    const auto box = Add("Box", {0, 0, 5}, {1, 1, 4});
    const auto ball = Add<SphereCollider>("Ball", {0, 0, 10}, Vector3(2));
    const Ray ahead{{0, 0, 0}, kForward};
    EXPECT_THAT(physics.Raycast(ahead)->point, IsCloseTo({0, 0, 3}));
    // The near face was at 5 - 2 = 3; a quarter turn brings the side of width 1 forward, so it is
    // now at 5 - 0.5.
    box->SetEulerAngles({0, 90, 0});
    EXPECT_THAT(physics.Raycast(ahead)->point, IsCloseTo({0, 0, 4.5f}));
    EXPECT_THAT(physics.Raycast(ahead)->normal, IsCloseTo(-kForward));

    EXPECT_FALSE(physics.Raycast(ahead, {.maxDistance = 4}));
    EXPECT_FALSE(physics.Raycast({{0, 1.1f, 0}, kForward}));
    // The ray leaves the box without a hit and meets the ball at 10 - 1 = 9.
    EXPECT_FLOAT_EQ(physics.Raycast({{0, 0, 5}, kForward})->distance, 4) << "the box holds the origin";
    box->Get<Collider>()->isTrigger = true;
    EXPECT_EQ(physics.Raycast(ahead, {.triggers = false})->collider->Self(), ball);
    box->layer = 2;
    EXPECT_EQ(physics.Raycast(ahead)->collider->Self(), ball);
    ball->SetActive(false);
    EXPECT_FALSE(physics.Raycast(ahead));
}

TEST_F(PhysicsTest, AShapeOfNegativeOrEnormousSizeIsRefusedByName) {
    const auto box = Add("Box", {0, 0, 5})->Get<BoxCollider>();
    const auto ball = Add<SphereCollider>("Ball", {0, 0, 10})->Get<SphereCollider>();
    struct Case {
        Ref<Collider> shape;
        const char* field = "";
        Value value;
    };
    const Case refused[] = {{box, "size", Vector3(1, -0.1f, 1)},
                            {box, "size", Vector3(1, 1, 1e6f)},
                            {box, "size", Vector3(NAN, 1, 1)},
                            {ball, "radius", -0.5},
                            {ball, "radius", 1e7}};
    for (const auto& [shape, field, value] : refused) {
        EXPECT_THAT([&] { FieldList::Of(*shape).Find(field)->Set(value); }, FailsWith(field));
    }
    EXPECT_EQ(box->size, Vector3(1)) << "a refused value changes nothing";
    EXPECT_THAT(physics.Raycast({{0, 0, 0}, kForward})->point, IsCloseTo({0, 0, 4.5f}));
}

TEST_F(PhysicsTest, AMeshHitCarriesItsTextureCoordinate) {
    Add<MeshCollider>("Quad", {1, 0, 2}, {4, 2, 1})->Get<MeshCollider>()->mesh =
        PrimitiveMesh(Primitive::Quad);
    // The quad spans -1 to 3 across and -1 to 1 up, so u = (x + 1) / 4 and v = (y + 1) / 2: 2.6
    // gives 0.9 and -0.8 gives 0.1.
    const std::pair<Vector2, Vector2> cases[] = {
        {{1, 0}, {0.5f, 0.5f}}, {{0, 0.5f}, {0.25f, 0.75f}}, {{2.6f, -0.8f}, {0.9f, 0.1f}}};
    for (const auto& [at, uv] : cases) {
        EXPECT_THAT(Vector3(physics.Raycast({{at, 0}, kForward})->textureCoord, 0), IsCloseTo({uv, 0}));
    }
    EXPECT_FALSE(physics.Raycast({{3.1f, 0, 0}, kForward}));
}

TEST_F(PhysicsTest, ATriggerReportsABodyOnceOnEachSideAndMissesNoJump) {
    const auto gate = Add("Gate", {0, 0, 0}, {2, 2, 0.02f});
    gate->Get<Collider>()->isTrigger = true;
    const auto gateHeard = gate->Add<Witness>();
    // Has a collider but no body, so the gate must not report it though it lies inside.
    Add("Bodiless", {0, 0, 0});

    const auto carrier = SceneObject::Create("Carrier");
    Add<SphereCollider>("Tip", {}, Vector3(0.1f))->SetParent(carrier);
    carrier->Add<RigidBody>()->isKinematic = true;
    const auto carrierHeard = carrier->Add<Witness>();
    const auto visit = [&](std::initializer_list<Vector3> places) {
        for (const Vector3& place : places) {
            carrier->SetPosition(place);
            Run();
        }
        return std::exchange(gateHeard->heard, {});
    };

    // Tip and gate touch within 0.05 + 0.01 = 0.06 of the centre, so -0.07 is clear and -0.05 is
    // not.
    EXPECT_THAT(visit({{0, 0, -1}, {0, 0, -0.07f}}), IsEmpty());
    EXPECT_THAT(visit({{0, 0, -0.05f}, {0, 0, 0}}), ElementsAre("enter Tip"));
    EXPECT_THAT(visit({{0, 0, 1}}), ElementsAre("exit Tip"));
    EXPECT_THAT(carrierHeard->heard, ElementsAre("enter Gate", "exit Gate"));
    // Both ends of this step are clear of the gate; the crossing is found along the path between
    // them.
    EXPECT_THAT(visit({{0, 0, -30}}), ElementsAre("enter Tip", "exit Tip"));
    EXPECT_THAT(visit({{3, 0, -30}, {3, 0, 30}}), IsEmpty());
}

TEST_F(PhysicsTest, ABodyFallsAndComesToRest) {
    Add("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const auto crate = Add("Crate", {0, 2, 0});
    const auto body = crate->Add<RigidBody>();
    const auto witness = crate->Add<Witness>();
    // Falling 1.5 to the floor takes about 0.55 seconds, so at 0.4 the crate is still in the air.
    Run(0.39f);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.4f, 0.25f);
    Run(2);
    EXPECT_THAT(crate->Position(), IsCloseTo({0, 0.5f, 0}, 0.05f));
    ASSERT_THAT(witness->heard, testing::Contains("hit Floor"));
}

TEST_F(PhysicsTest, AShotIsSweptFromWhereItWasMade) {
    Add("Gate", {0, 0, 2})->Get<Collider>()->isTrigger = true;
    // Lets a step pass before the shot exists; its first sweep must still begin at the origin, or
    // the gate at 1.5 to 2.5 is missed.
    Run();
    const auto shot = Add("Shot", {}, Vector3(0.05f));
    const auto witness = shot->Add<Witness>();
    shot->Add<RigidBody>()->AddImpulse(kForward * 300.0f);
    Run();
    EXPECT_THAT(witness->heard, ElementsAre("enter Gate", "exit Gate"));
}

TEST_F(PhysicsTest, AFastBodyDoesNotPassThroughAThinWall) {
    Add("Wall", {0, 0, 5.3f}, {4, 4, 0.02f});
    const auto shot = Add("Shot", {}, Vector3(0.05f));
    const auto body = shot->Add<RigidBody>();
    const auto witness = shot->Add<Witness>();
    body->useGravity = false;
    body->AddForce(kForward * 2000.0f);
    // At 40 a step covers 1.33, so the fourth would go from 4 to 5.33, beyond a wall that ends at
    // 5.31.
    EXPECT_THAT(body->Velocity(), IsCloseTo({0, 0, 40}));
    Run(0.5f);
    EXPECT_LT(shot->Position().z, 5.3f);
    ASSERT_THAT(witness->heard, ElementsAre("hit Wall"));
    EXPECT_NEAR(witness->last.points.back().z, 5.29f, 0.03f);
    EXPECT_GT(witness->last.relativeVelocity.z, 30);
}

}  // namespace
}  // namespace arshow
