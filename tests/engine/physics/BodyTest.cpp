/*
 * Drops, pushes, moves and breaks bodies, and checks where they end up and what is reported.
 * Scenes are loaded from text, and a second load adds to what is already there. Expected values
 * follow from the shapes and from a physics step of 1/60 second. Tests that wait for rest step
 * until a body sleeps, since a sleeping body has settled for good unless something disturbs it.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, EveryShapeComesToRestOnBoxesAndMeshes) {
    Load(R"(
- {name: Slab, position: [0, -1, 0], components: {BoxCollider: {size: [40, 2, 8]}}}
- {name: Sheet, position: [0, 0, 20], scale: [40, 1, 8], components: {MeshCollider: {mesh: Plane}}}
)");
    // Each shape is paired with the height of its centre at rest: half of the box's height of 2,
    // or the radius of a capsule lying along X.
    const std::pair<std::string, float> shapes[] = {{"BoxCollider: {size: [1, 2, 1]}", 1.0f},
                                                    {"SphereCollider: {radius: 0.3}", 0.3f},
                                                    {"CapsuleCollider: {radius: 0.4, direction: X}", 0.4f},
                                                    {"MeshCollider: {mesh: Cube, convex: true}", 0.5f}};
    for (const auto& [shape, height] : shapes) {
        // The Slab is under z = 1 and the Sheet under z = 21. Both have their top at y = 0, so the
        // same height holds for both.
        for (const float z : {1.0f, 21.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", shape, z));
            Load(fmt::format("- {{name: Thing, position: [3, 2, {}], components: {{Body: {{angularDrag: 1}}, {}}}}}", z,
                             shape));
            EXPECT_TRUE(StepUntil([&] { return BodyOf("Thing").IsSleeping(); }, 8.0f));
            EXPECT_NEAR(PositionOf("Thing").y, height, 0.03f);
            // The next round loads another Thing, so this one must be gone before it is looked up
            // by name.
            Find("Thing").Destroy();
            Step();
        }
    }
}

TEST_F(BodyTest, ForcesImpulsesAndDragHaveTheirUnits) {
    Load("- {name: Ball, components: {Body: {mass: 4, useGravity: false, angularDrag: 0}, BoxCollider: }}");
    Body& ball = BodyOf("Ball");
    ball.AddForce({8, 0, 0}, ForceMode::Impulse);
    ball.AddForce({0, 240, 0});
    ball.AddForce({0, 0, 180}, ForceMode::Acceleration);
    Step(3);
    // The impulse gives 8 / 4 = 2 at once. The force gives 240 / 4 / 60 = 1 and the acceleration
    // 180 / 60 = 3. Both last for one step only, or three steps would have tripled them.
    EXPECT_THAT(ball.Velocity(), IsNear({2, 1, 3}));

    ball.SetDrag(2.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(ball.Velocity().x, 2.0f * std::exp(-2.0f), 0.02f);

    ball.AddForceAtPosition({0, 0, 1}, PositionOf("Ball") + kUp, ForceMode::Impulse);
    // The push acts 1 above the centre, which makes an angular impulse of 1 about x. A cube of
    // side 1 and mass 4 has an inertia of 4 / 6, hence 1.5, and this shows before any step.
    EXPECT_THAT(ball.AngularVelocity(), IsNear({1.5f, 0, 0}, 0.01f));
}

TEST_F(BodyTest, FreezesPositionAlongTheWorldAndRotationAboutItself) {
    Load(R"(
- {name: Dial, rotation: [0, 90, 0], components: {Body: {freezePosition: xy, freezeRotation: yz}, BoxCollider: }}
)");
    BodyOf("Dial").AddForce(kOne, ForceMode::Impulse);
    BodyOf("Dial").AddTorque(kOne, ForceMode::Impulse);
    Transform& dial = TransformOf("Dial");
    const Vec3 axle = dial.Right();
    for (int frame = 0; frame < 120; ++frame) {
        const Quat before = dial.Rotation();
        Step();
        // A quaternion and its negative are the same rotation, but their dot product is near -1.
        // The dial turns about 0.1 radians a step, which keeps the product close to 1.
        ASSERT_GT(glm::dot(before, dial.Rotation()), 0.9f) << "the quaternion changed its sign";
    }
    // Only world z is free, and an impulse of 1 carries the dial 2 along it in two seconds.
    // Turning is left free about its own x, which points along world z here, so that axle must not
    // tilt.
    EXPECT_THAT(dial.Position(), IsNear({0, 0, 2}));
    EXPECT_THAT(dial.Right(), IsNear(axle));
    EXPECT_GT(Length(BodyOf("Dial").AngularVelocity()), 5.0f);
}

TEST_F(BodyTest, MovingAnAncestorTeleportsItButABodyAboveDoesNotCarryIt) {
    LoadFloor();
    Load(R"(
- name: Group
  children:
    - name: Outer
      position: [0, 5, 0]
      components: {Body: , SphereCollider: }
      children:
        - {name: Inner, position: [3, 0, 0], components: {Body: {useGravity: false}, SphereCollider: }}
)");
    StepSeconds(3.0f);
    // Outer has fallen to the floor by now, while Inner, a body of its own without gravity, stays
    // where it was.
    EXPECT_THAT(PositionOf("Inner"), IsNear({3, 5, 0}));

    TransformOf("Group").SetPosition({0, 0, 10});
    // The ray is cast before the next step, so queries must already see colliders where the moved
    // ancestor has put them.
    EXPECT_EQ(Physics::Raycast({{3, 9, 10}, -kUp})->collider, &Get<Collider>("Inner"));
    Step();
    EXPECT_THAT(PositionOf("Outer"), IsNear({0, 0.5f, 10}, 0.02f));
}

TEST_F(BodyTest, AFallingBodyIsDrawnBetweenItsLastTwoStepsAndAWarpAtOnce) {
    for (const int rate : {60, 90, 120, 144}) {
        SCOPED_TRACE(rate);
        settings.frameTime = 1.0f / static_cast<float>(rate);
        Restart();
        Load(R"(
- {name: Eye, position: [0, 20, -100], components: {Camera: }}
- name: Ball
  position: [0, 20, 0]
  components: {Body: {angularDrag: 0}, SphereCollider: , MeshRenderer: {mesh: Cube}}
  children: [{name: Shell, position: [0, 1, 0], components: {MeshRenderer: {mesh: Cube}}}]
)");
        Body& ball = BodyOf("Ball");
        ball.SetAngularVelocity({0, 0, 1});
        Vec3 drawn;
        Vec3 drawnShell;
        // The pose used for drawing can only be seen from inside the draw, so it is noted here.
        Get<Renderer>("Ball").OnWillRender.Add([&](Camera&) {
            drawn = PositionOf("Ball");
            drawnShell = PositionOf("Shell");
        });
        const auto draw = [&] {
            const Vec3 real = PositionOf("Ball");
            const Quat turn = TransformOf("Ball").Rotation();
            Graphics::Get().DrawNow();
            // The comparison is exact, because even a small error left behind by each draw would
            // add up in the simulation.
            EXPECT_EQ(PositionOf("Ball"), real) << "the simulation must go on from the real pose";
            EXPECT_EQ(TransformOf("Ball").Rotation(), turn);
            return drawn.y;
        };

        Step(10);
        std::optional<float> before;  // the height of the next-to-last step, once a step has been seen
        float last = PositionOf("Ball").y;
        float lastDrawn = draw();
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            // Above 60 frames a second some frames run no physics step; at 120 it is every other
            // one. The two heights therefore move on only when the real one has changed.
            if (PositionOf("Ball").y != last) before = std::exchange(last, PositionOf("Ball").y);
            const float now = draw();
            if (rate == 60) {
                EXPECT_EQ(now, last);
            } else {
                EXPECT_LT(now, lastDrawn) << "no frame may stand still";
                if (before) {
                    EXPECT_LE(now, *before);
                }
                EXPECT_GE(now, last);
            }
            lastDrawn = now;
        }
        // What the children draw goes with their body.
        EXPECT_NEAR(Distance(drawnShell, drawn), 1.0f, 1e-4f);

        TransformOf("Ball").SetPosition({0, 50, 0});
        draw();
        EXPECT_THAT(drawn, IsNear({0, 50, 0})) << "a warp after the step";
        Step();
        draw();
        // One step's fall is allowed for. A blend with the height before the warp, some 30 lower,
        // would miss by far.
        EXPECT_GT(drawn.y, 49.9f) << "a warp before the step";
    }
}

TEST_F(BodyTest, CollidersFollowTheHierarchyIntoAndOutOfACompound) {
    LoadFloor();
    Load(R"(
- {name: Table, position: [0, 3, 0], components: {Body: {freezeRotation: xyz}, BoxCollider: }}
- {name: Leg, position: [0, 2, 0], components: {BoxCollider: }}
)");
    const auto settledHeight = [&] {
        StepSeconds(2.5f);
        return PositionOf("Table").y;
    };
    TransformOf("Leg").SetParent(&TransformOf("Table"));
    // The leg's centre is 1 below the table's and its bottom another 0.5, so the table rests at
    // 1.5. The joint centre of mass is halfway between two equal boxes, at 1.
    EXPECT_NEAR(settledHeight(), 1.5f, 0.02f);
    EXPECT_THAT(BodyOf("Table").WorldCenterOfMass(), IsNear({0, 1, 0}, 0.02f));
    TransformOf("Leg").SetLocalScale({1, 2, 1});
    // Doubled in height, the leg reaches 1 + 1 = 2 below the table's centre. As a trigger it
    // carries nothing, and the table drops onto its own box at 0.5.
    EXPECT_NEAR(settledHeight(), 2.0f, 0.02f);
    Get<Collider>("Leg").SetTrigger(true);
    EXPECT_NEAR(settledHeight(), 0.5f, 0.02f);
}

TEST_F(BodyTest, SleepsUntilItsSupportMovesOrGoes) {
    Load(R"(
- {name: Lift, components: {Body: {isKinematic: true}, BoxCollider: {size: [6, 1, 6]}}}
- {name: Crate, position: [0, 1, 0], components: {Body: , BoxCollider: }}
)");
    EXPECT_TRUE(BodyOf("Lift").IsSleeping());
    for (int frame = 0; frame < 60; ++frame) {
        // Setting the position a body already has must not wake it or what stands on it.
        TransformOf("Lift").SetPosition(kZero);
        Step();
    }
    EXPECT_TRUE(BodyOf("Lift").IsSleeping());
    EXPECT_TRUE(BodyOf("Crate").IsSleeping());

    for (int frame = 0; frame < 120; ++frame) {
        BodyOf("Lift").MovePosition(PositionOf("Lift") + kRight / 60.0f);
        Step();
        ASSERT_FALSE(BodyOf("Lift").IsSleeping());
    }
    // The lift moves 120 / 60 = 2 in all, and friction has to take the crate along.
    EXPECT_NEAR(PositionOf("Crate").x, 2.0f, 0.2f);

    StepSeconds(2.0f);
    ASSERT_TRUE(BodyOf("Lift").IsSleeping() && BodyOf("Crate").IsSleeping());
    Find("Lift").Destroy();
    StepSeconds(1.0f);
    // Removing the support must wake the sleeping crate. A second of free fall takes it nearly 5
    // down from y = 1.
    EXPECT_LT(PositionOf("Crate").y, -3.0f);
}

TEST_F(BodyTest, HoldsOnAGentleSlopeAndDoesNotShootThroughAThinOne) {
    Load(R"(
- {name: Slope, rotation: [15, 0, 0], scale: 20, components: {MeshCollider: {mesh: Plane}}}
- {name: Crate, position: [3, 0.55, 0], rotation: [15, 0, 0], components: {Body: , BoxCollider: }}
- {name: Shot, position: [-3, 9, 0], components: {Body: , SphereCollider: {radius: 0.2}}}
)");
    // At 90 a second the shot moves 1.5 a step, many times its radius, while the sheet has no
    // thickness at all.
    BodyOf("Shot").SetVelocity({0, -90, 0});
    Step(10);
    // The slope passes through the origin, so a positive product with its normal means the shot is
    // still on the upper side.
    EXPECT_GT(Dot(PositionOf("Shot"), TransformOf("Slope").Up()), 0.0f);
    EXPECT_TRUE(StepUntil([&] { return BodyOf("Crate").IsSleeping(); }, 4.0f));
    EXPECT_NEAR(PositionOf("Crate").z, 0.0f, 0.2f);
}

TEST_F(BodyTest, BadInputIsReportedAndPoisonsNothing) {
    LoadFloor();
    Load(R"(
- {name: Weightless, position: [0, 2, 0], components: {Body: {mass: 0}, BoxCollider: }}
- {name: Flat, position: [0, 2, 0], components: {Body: , BoxCollider: {size: [1, -1, 0]}}}
- {name: Shrunk, position: [0, 2, 0], scale: 0, components: {Body: , SphereCollider: }}
- {name: Mirrored, position: [4, 2, 0], scale: [-1, 1, 1], components: {Body: , BoxCollider: }}
- {name: Hollow, position: [9, 90, 0], components: {Body: , MeshCollider: {mesh: Cube}}}
)");
    Step();
    const Vec3 nan(std::numeric_limits<float>::quiet_NaN());
    TransformOf("Mirrored").SetPosition(nan);
    BodyOf("Mirrored").AddForce(nan);
    BodyOf("Mirrored").SetVelocity(nan);
    StepSeconds(2.0f);

    // The first three errors come from loading: no mass, a box with impossible sizes, and a body
    // with a mesh that is not convex. Each of the three NaN calls then adds its own. Shrunk's zero
    // scale and Mirrored's negative one are accepted without a report.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("Weightless"), HasSubstr("Flat"), HasSubstr("Hollow"),
                                     HasSubstr("Mirrored"), HasSubstr("Mirrored"), HasSubstr("Mirrored")));
    // Weightless still falls and settles like any box of side 1, and Mirrored keeps none of the
    // NaN values.
    EXPECT_THAT(PositionOf("Weightless"), IsNear({0, 0.5f, 0}, 0.03f));
    EXPECT_THAT(PositionOf("Mirrored"), IsNear({4, 0.5f, 0}, 0.03f));
}

}  // namespace
