/*
 * Tests a hold on a bitten object in a small scene. The scene class loads the objects with a
 * stretch limit of the test's choice, and the test class on top of it initializes the hold and
 * counts its breaks. The tests bite at a point 9 ahead, may move the bite point or the bitten
 * object, and step frames so that scale, breaks and tail catch up before they are checked.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "foundation/behaviours/SyncTransform.h"
#include "snake/routes/Route.h"
#include "snake/tension/BiteTension.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace QZ;

namespace {

/// A hold whose root is at the origin, with a weight to fling and a crate 9 ahead.
class BiteTensionScene : public WorldTest {
protected:
    explicit BiteTensionScene(float maxLength) {
        registry.Add<BiteTension, SpringMove, RouteControlPoint, Tuvesk::Vuvorire::Utility::SyncTransform>();
        WriteContent("templates/weight.yaml", R"(
name: Weight
components: {SphereCollider: {radius: 0.1}, Body: {mass: 1, useGravity: false}, SpringMove: {_stiffness: 4}}
)");
        // Only `_maxLength` is filled in. The text passes through `fmt::format`, so the braces
        // that YAML is to see are doubled here, unlike in the weight's template above.
        Load(fmt::format(R"(
- name: Tension
  components:
    BiteTension:
      _jointHeadTrans: JointHead
      _jointRootTrans: JointRoot
      _jointTailTrans: Tail
      _bitePointTrans: BitePoint
      _maxLength: {}
      _tensionWeightPrefab: templates/weight
      _controlPointHead: Head
      _controlPointTop: Top
      _controlPointTail: Tail
      _oppositeContorlPoint: Opposite
      _fixControlPoint: Fix
  children:
  - {{name: JointRoot}}
  - {{name: JointHead, children: [{{name: BitePoint}}]}}
  - {{name: Head, components: {{RouteControlPoint: }}}}
  - {{name: Fix, position: [0, 0, 1], components: {{RouteControlPoint: }}}}
  - {{name: Opposite, position: [0, 1, 3], components: {{RouteControlPoint: }}}}
  - {{name: Top, position: [0, 1, 6], components: {{RouteControlPoint: }}}}
  - name: Tail
    components: {{RouteControlPoint: , Body: {{isKinematic: true}}, SyncTransform: }}
- name: Crate
  position: [0, 0, 9]
  components: {{BoxCollider: , Body: {{isKinematic: true}}}}
  children: [{{name: Lid}}]
- {{name: Cloud, position: [0, 0, 5]}}
)",
                         maxLength));
        Step();
    }
};

// Separate from the scene class because `tension` is bound before this constructor's body runs:
// the base constructor must have built the scene by then.
class BiteTensionTest : public BiteTensionScene {
protected:
    explicit BiteTensionTest(float maxLength = 100.0f) : BiteTensionScene(maxLength) {
        tension.Initialize();
        tension.OnBreak.Add([this] { ++breaks; });
    }

    // Asks for the pull and keeps the yes or no answer in `held`, so `held` means something only
    // after a call. With `check` set, the hold answers for that object alone.
    Vec3 Stretch(const Transform* check = nullptr) {
        Vec3 bitePoint;
        Vec3 stretch;
        held = tension.GetStrechParameter(bitePoint, stretch, check);
        return stretch;
    }

    BiteTension& tension = Get<BiteTension>("Tension");
    int breaks = 0;
    bool held = false;
};

TEST_F(BiteTensionTest, ShrinksTheBitePointWithTheStretchAndBreaksPastItsLimit) {
    tension.Bite({0, 0, 9}, TransformOf("Lid"), BiteTentionJointType::LockPositionAndRotation);
    Step();
    EXPECT_THAT(Stretch(), IsNear({0, 0, 9}));
    EXPECT_TRUE(held);
    // The length counts squared against the limit of 100: at 9, 81 / 100 leaves 1 - 0.81 = 0.19 of
    // the size. At 10.1 the square is 102.01, just past the limit.
    EXPECT_THAT(TransformOf("BitePoint").LocalScale(), IsNear(Vec3(0.19f)));
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(tension.IsBited());

    // It only reports, so a hold past its limit breaks again every frame until someone lets go.
    TransformOf("BitePoint").SetPosition({0, 0, 10.1f});
    Step(3);
    EXPECT_EQ(breaks, 3);
    tension.Unbite();
    Step();
    EXPECT_EQ(breaks, 3);
    EXPECT_THAT(TransformOf("BitePoint").LocalScale(), IsNear(Vec3(1.0f)));
}

TEST_F(BiteTensionTest, HoldsOnlyWhatItBit) {
    // Cloud has no Body on itself or above it, so nothing takes hold. Lid has none of its own
    // either, but its parent Crate does.
    tension.Bite({0, 0, 9}, TransformOf("Cloud"), BiteTentionJointType::LockPositionAndRotation);
    EXPECT_FALSE(tension.IsBited());

    tension.Bite({0, 0, 9}, TransformOf("Lid"), BiteTentionJointType::LockPositionAndRotation);
    EXPECT_THAT(Stretch(&TransformOf("Cloud")), IsNear(kZero));
    EXPECT_FALSE(held);
    Stretch(&TransformOf("Lid"));
    EXPECT_TRUE(held);
    // The tail follows the anchor on the bitten object.
    TransformOf("Crate").SetPosition({0, 2, 9});
    Step();
    EXPECT_THAT(Get<RouteControlPoint>("Tail").ControlTransform().Position(), IsNear({0, 2, 9}));
}

TEST_F(BiteTensionTest, ABittenBodyThatIsGoneBreaksTheHoldEveryFrame) {
    tension.Bite({0, 0, 9}, TransformOf("Lid"), BiteTentionJointType::LockPositionOnly);
    Step();
    Find("Crate").Destroy();
    Step(4);
    EXPECT_GE(breaks, 3);
}

TEST_F(BiteTensionTest, FreesTheJawsTurnOnlyForAHoldByPosition) {
    tension.ChangeDetailBiteConnectJoint();  // nothing is held
    const std::pair<BiteTentionJointType, JointMotion> cases[] = {
        {BiteTentionJointType::LockPositionAndRotation, JointMotion::Locked},
        {BiteTentionJointType::LockPositionOnly, JointMotion::Free},
    };
    for (const auto& [type, motion] : cases) {
        tension.Bite({0, 0, 9}, TransformOf("Lid"), type);
        tension.ChangeDetailBiteConnectJoint();
        const ConfigurableJoint& joint = Get<ConfigurableJoint>("BitePoint");
        EXPECT_EQ(joint.AngularMotion()[1], motion);
        // A hold by position frees the turn but not the slide, so this axis is locked for both
        // types.
        EXPECT_EQ(joint.LinearMotion()[0], JointMotion::Locked);
        tension.Unbite();
        Step();
    }
}

TEST_F(BiteTensionTest, AForcedReleaseFlingsTheWeightAndBringsTheHeadBack) {
    Route& route = tension.GetRoute();
    // The constructor has initialized the hold already; a second call must keep the same route
    // object.
    tension.Initialize();
    EXPECT_EQ(&tension.GetRoute(), &route);

    tension.Bite({0, 0, 9}, TransformOf("Lid"), BiteTentionJointType::LockPositionAndRotation);
    Step();
    tension.ForceUnbite();
    Object& weight = Find("Weight");
    EXPECT_TRUE(weight.IsActive());
    // The release takes time: the hold still counts as bitten while the head travels back, and is
    // over by 0.6 seconds, after both waits. The weight is then switched off, not destroyed, so
    // the reference stays usable.
    EXPECT_TRUE(tension.IsBited());
    StepSeconds(0.25f);
    EXPECT_LT(TransformOf("JointHead").LocalPosition().z, 9.0f);
    EXPECT_LT(weight.GetTransform().Position().z, 9.0f);  // flung back toward the root
    StepSeconds(0.35f);
    EXPECT_FALSE(tension.IsBited());
    EXPECT_FALSE(weight.IsActive());
    EXPECT_THAT(TransformOf("JointHead").LocalPosition(), IsNear(kZero, 1.0f));  // its last step is a frame short
    EXPECT_TRUE(IsFinite(TransformOf("BitePoint").Position()));
}

class UnlimitedBiteTensionTest : public BiteTensionTest {
protected:
    UnlimitedBiteTensionTest() : BiteTensionTest(0.0f) {}
};

TEST_F(UnlimitedBiteTensionTest, WithNoLimitKeepsItsSizeAndNeverBreaks) {
    tension.Bite({0, 0, 9}, TransformOf("Lid"), BiteTentionJointType::LockPositionAndRotation);
    // At 40 the square is 1600, far past the limit of the other tests, but a limit of 0 turns off
    // both the break and the shrinking.
    TransformOf("BitePoint").SetPosition({0, 0, 40});
    Step(3);
    EXPECT_EQ(breaks, 0);
    EXPECT_THAT(TransformOf("BitePoint").LocalScale(), IsNear(Vec3(1.0f)));
}

}  // namespace
