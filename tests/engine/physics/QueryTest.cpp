/*
 * Asks the physics world about a fixed row of four shapes with rays, overlaps and sweeps. The row
 * stands along z at 5, 10, 15 and 20, and its members differ in kind, layer and trigger flag, so
 * that a filter can leave out a particular one. Results are reduced to object names, which makes a
 * wrong hit readable in a failure. Nothing is stepped here, so queries must see shapes as they
 * were just loaded, moved or hidden.
 */
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QueryTest : public PhysicsTest {
protected:
    /// A row along z. Each is a unit thick.
    QueryTest() {
        registry.AddLayer("Glass", 3);
        // Listed from far to near, so a nearest-first result cannot come from loading order. The
        // mesh is mirrored by its negative scale, and the box's turn brings its side of 1 to lie
        // along z.
        Load(R"(
- {name: Mesh, position: [0, 0, 20], scale: [-2, 2, 1], components: {MeshCollider: {mesh: Cube}}}
- {name: Capsule, position: [0, 0, 15], components: {CapsuleCollider: }}
- {name: Sphere, position: [0, 0, 10], layer: Glass, components: {SphereCollider: }}
- {name: Box, position: [0, 0, 5], rotation: [0, 90, 0], components: {BoxCollider: {isTrigger: true, size: [1, 2, 4]}}}
)");
    }

    // An empty name stands for a miss.
    static std::string NameOf(const std::optional<RayHit>& hit) { return hit ? hit->collider->GetObject().Name() : ""; }
    static std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->GetObject().Name());
        return names;
    }
};

TEST_F(QueryTest, ARayMeetsEveryShapeAtItsSurfaceNearestFirst) {
    std::vector<RayHit> hits;
    // The direction is 3 long on purpose: distances must still come out in world units, at 4.5,
    // 9.5, 14.5 and 19.5.
    Physics::RaycastAll({{0, 0, 0}, kForward * 3.0f}, Physics::kUnlimited, hits);
    ASSERT_EQ(hits.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hits[i].distance, 4.5f + 5.0f * i, 0.01f);
        EXPECT_THAT(hits[i].point, IsNear(kForward * hits[i].distance));
        EXPECT_THAT(hits[i].normal, IsNear(-kForward, 0.02f));
    }
}

TEST_F(QueryTest, ARayIgnoresWhatItStartsInAndWhatItIsToldTo) {
    // These rays begin inside a shape, at its middle or off it, and must report the next one
    // along, or nothing from inside the last.
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 0, 5}})), "Sphere");
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 0, 9.8f}})), "Capsule");
    EXPECT_EQ(NameOf(Physics::Raycast({{0.1f, 0.2f, 14.8f}})), "Mesh");
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 0, 20}})), "");
    // The box's face is at 4.5, just out of reach.
    EXPECT_EQ(NameOf(Physics::Raycast({}, 4.4f)), "");
    EXPECT_EQ(NameOf(Physics::Raycast({kZero, kZero})), "");
    EXPECT_EQ(NameOf(Physics::Raycast({}, 30.0f, {.triggers = Triggers::Ignore})), "Sphere");
    // The mask clears bit 3, the Glass layer, so the sphere is passed over as well as the trigger
    // box.
    EXPECT_EQ(NameOf(Physics::Raycast({}, 30.0f, {~(1 << 3), Triggers::Ignore})), "Capsule");
}

TEST_F(QueryTest, OverlapsGoByShapeNotByBounds) {
    // The order is that of the scene, not of distance: the sphere is nearest to z = 12.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 12}, 30.0f)), ElementsAre("Mesh", "Capsule", "Sphere", "Box"));
    // The centre is 0.99 from the sphere's middle, so 0.49 from its surface and out of reach of
    // 0.4. The corner of the sphere's bounds is only 0.28 away.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0.7f, 0.7f, 10}, 0.4f)), IsEmpty());
    EXPECT_THAT(NamesOf(Physics::OverlapCapsule({0.7f, 0, 5}, {0.7f, 0, 15}, 0.3f, {.triggers = Triggers::Ignore})),
                ElementsAre("Capsule", "Sphere"));
}

TEST_F(QueryTest, SweepsStopShortByTheirOwnSize) {
    const std::optional<RayHit> swept = Physics::SweepSphere({{0, 0, 15}}, 1.0f, 30.0f);
    ASSERT_EQ(NameOf(swept), "Mesh");
    // The sweep starts overlapping the capsule, which is ignored. The mesh's face is at 19.5, so a
    // radius of 1 starting from 15 travels 3.5.
    EXPECT_NEAR(swept->distance, 3.5f, 0.02f);
    EXPECT_THAT(swept->point, IsNear({0, 0, 19.5f}, 0.05f));

    Load("- {name: Probe, scale: 2, components: {Body: , SphereCollider: }}");
    // Scale 2 gives the probe a radius of 1, so it stops 3.5 along, before the box's face at 4.5.
    EXPECT_NEAR(Physics::SweepBody(BodyOf("Probe"), kForward, 30.0f).value().distance, 3.5f, 0.02f);
    EXPECT_EQ(NameOf(Physics::SweepBody(BodyOf("Probe"), kForward, 30.0f, Triggers::Ignore)), "Sphere");
    EXPECT_EQ(NameOf(Physics::SweepBody(BodyOf("Probe"), kZero, 30.0f)), "");
}

TEST_F(QueryTest, AHiddenColliderIsNotHitButKeepsItsBounds) {
    Find("Box").SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast({})), "Sphere");
    // The turned box reaches 2 along x, 1 along y and 0.5 along z from its middle at z = 5.
    EXPECT_THAT(Get<Collider>("Box").GetBounds().max, IsNear({2, 1, 5.5f}));
    TransformOf("Capsule").SetEulerAngles({0, 0, 90});
    EXPECT_THAT(Get<Collider>("Capsule").GetBounds().Size(), IsNear({2, 1, 1}));
}

}  // namespace
