/*
 * Tests joints by the load they report, the pose they settle in and the moment they break. Most
 * scenes are loaded from text, left to run until they come to rest, and compared with a position
 * worked out by hand. Where breaking matters, the object carries a ContactLog, whose lines show
 * the order of the break and the collisions after it. Joints are also changed while in use:
 * switched off, robbed of their other body, or given a new limit.
 */
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, CarriesItsLoadEvenAsleepAndBreaksAboveItsLimit) {
    Load(R"(
- {name: Branch, components: {Body: {isKinematic: true}, BoxCollider: }}
- name: Fruit
  position: [0.7, 0, 0]
  components: {Body: {mass: 3}, BoxCollider: , ContactLog: , FixedJoint: {connectedBody: Branch, breakForce: 100}}
)");
    // A Ref tests false once its joint is gone, which is how the break is noticed below.
    const Ref<Joint> joint = &Get<Joint>("Fruit");
    StepSeconds(2.0f);
    EXPECT_TRUE(BodyOf("Fruit").IsSleeping());
    EXPECT_THAT(joint->CurrentForce(), IsNear(kUp * 3.0f * kGravity, 0.1f));
    EXPECT_THAT(PositionOf("Fruit"), IsNear({0.7f, 0, 0}));
    // The unit boxes are 0.7 apart and so overlap by 0.3; the joint is what keeps them from
    // colliding.
    EXPECT_THAT(Heard("Fruit"), IsEmpty()) << "joined bodies collided";

    // The joint must still be readable during the callback, with its body and the force that broke
    // it. It pulls back with -200 against the push of 200, twice its limit of 100.
    Get<ContactLog>("Fruit").onBreak = [&] {
        EXPECT_EQ(joint->ConnectedBody(), &BodyOf("Branch"));
        EXPECT_NEAR(joint->CurrentForce().x, -200.0f, 1.0f);
    };
    BodyOf("Fruit").AddForce({200, 0, 0});
    Step();
    EXPECT_FALSE(joint);
    Step();
    // With the joint gone the overlapping boxes may collide, but not before the break has been
    // reported.
    EXPECT_THAT(Heard("Fruit"), ElementsAre("break", "hit Branch"));
}

TEST_F(JointTest, ABreakForceOfZeroBreaksEvenAnIdleJointBetweenKinematicBodies) {
    Load(R"(
- {name: Post, components: {Body: {isKinematic: true}}}
- {name: Tooth, components: {Body: {isKinematic: true}, ContactLog: , FixedJoint: {connectedBody: Post}}}
)");
    TransformOf("Post").SetPosition({5, 0, 0});
    Step(5);
    Get<Joint>("Tooth").SetBreakForce(0.0f);
    Step();
    // The single line also shows that nothing broke in the five steps after Post was moved away.
    EXPECT_THAT(Heard("Tooth"), ElementsAre("break"));
}

TEST_F(JointTest, KeepsItsAnchorsWhenSwitchedAndGoesSlackWithoutItsBody) {
    Load(R"(
- {name: Hook, scale: 2, components: {Body: {isKinematic: true}}}
- {name: Lamp, position: [0, -2, 0], components: {Body: , SphereCollider: }}
)");
    auto& joint = Find("Lamp").AddComponent<FixedJoint>();
    joint.SetConnectedBody(&BodyOf("Hook"));
    // Anchors are local to the connected body: 2 below a hook of scale 2 is -1 in its own space.
    EXPECT_THAT(joint.ConnectedAnchor(), IsNear({0, -1, 0}));

    Find("Lamp").SetActive(false);
    TransformOf("Hook").SetPose({1, 0, 0}, Euler(0, 0, 90));
    Find("Lamp").SetActive(true);
    StepSeconds(2.0f);
    // The kept anchor, 2 below the hook, turns with it by 90 degrees to 2 along +x, and the hook
    // is at x = 1, giving 3. An anchor measured anew on activation would have left the lamp where
    // it was.
    EXPECT_THAT(PositionOf("Lamp"), IsNear({3, 0, 0}, 0.01f));
    EXPECT_THAT(TransformOf("Lamp").Rotation(), IsTurnedLike(Euler(0, 0, 90)));

    Find("Hook").Destroy();
    StepSeconds(1.0f);
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
    EXPECT_LT(PositionOf("Lamp").y, -3.0f);
}

TEST_F(JointTest, ASpringSettlesAtItsLoadOverItsStiffnessAtAnySetting) {
    // From soft to very stiff and from undamped to heavily damped. With a mass of 1 the sag is
    // 9.81 / spring: 0.98 for 10, but only 0.002 for 5000.
    const std::pair<float, float> settings[] = {{194, 150}, {10, 2}, {1e7f, 0}, {5000, 1e4f}};
    for (const auto& [spring, damper] : settings) {
        SCOPED_TRACE(spring);
        Load(fmt::format(R"(
- name: Base
  components: {{SpringJoint: {{connectedBody: Cap, anchor: [0, 1, 0], spring: {}, damper: {}}}}}
  children: [{{name: Cap, position: [0, 1, 0], components: {{Body: , BoxCollider: }}}}]
)",
                         spring, damper));
        StepSeconds(8.0f);
        EXPECT_NEAR(PositionOf("Cap").y, 1.0f - kGravity / spring, 0.03f);
        // The next pass loads the same names, so the old pair has to be gone by then.
        Find("Base").Destroy();
        Step();
    }
}

TEST_F(JointTest, AHingeTurnsAllTheWayRoundOrUpToItsLimit) {
    Load(R"(
- name: Wheel
  components:
    Body: {angularDrag: 0}
    BoxCollider:
    ConfigurableJoint: {linearMotion: [Locked, Locked, Locked], angularMotion: [Locked, Free, Locked]}
- name: Flap
  position: [5, 0, 0]
  components:
    Body:
    BoxCollider:
    ConfigurableJoint:
      anchor: [0, 0, -1]
      linearMotion: [Locked, Locked, Locked]
      angularMotion: [Limited, Locked, Locked]
      highAngularLimit: [40, 0, 0]
)");
    // The x and z parts push against locked axes and must vanish; only the y part may go on
    // turning the wheel.
    BodyOf("Wheel").SetAngularVelocity({3, kPi, 3});
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_THAT(TransformOf("Wheel").Up(), IsNear(kUp, 0.01f));
    }
    // At 60 frames a second, 150 frames are 2.5 seconds, and pi radians a second make 450 degrees:
    // one full turn and 90 more.
    EXPECT_THAT(TransformOf("Wheel").Rotation(), IsTurnedLike(Euler(0, 90, 0), 2.0f));
    EXPECT_THAT(TransformOf("Flap").Rotation(), IsTurnedLike(Euler(40, 0, 0), 1.0f));
}

TEST_F(JointTest, ALinearLimitCanBeChangedUnderLoad) {
    Load(R"(
- name: Weight
  components: {Body: , ConfigurableJoint: {linearMotion: [Limited, Limited, Limited], linearLimit: 0.5}}
)");
    StepSeconds(2.0f);
    // Without a connected body the joint holds to the point in the world where it began, so the
    // weight hangs by the limit below 0.
    EXPECT_NEAR(PositionOf("Weight").y, -0.5f, 0.01f);
    Get<ConfigurableJoint>("Weight").SetLinearLimit(0.0f);
    StepSeconds(2.0f);
    EXPECT_NEAR(PositionOf("Weight").y, 0.0f, 0.01f);
}

}  // namespace
