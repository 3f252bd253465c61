/*
 * Moves objects through small mechanisms and checks how they answer: a balance that turns the drop
 * of a basket into the lift of a platform, a trigger that reports arrivals, and a ship that rocks.
 * Each fixture loads its scene from text and then moves things by setting positions, followed by a
 * few steps in which physics and components catch up. The trigger's events switch marker objects
 * on, so that a test can read from them what has fired.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "gimmicks/balances/BalanceSpring.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class BalanceTest : public GameTest {
protected:
    /// The basket hangs 1 below its hook; the rope's two anchors stand as far apart as the hook from the top.
    void Build() {
        Load(R"(
- name: Balance
  components: {BalanceSpring: {_balancer: Basket, _balanceAnchor: Hook, _gimmickAnchor: Platform, _ropeAnchor: Top, _ropeLength: Rope}}
  children:
    - {name: Top, position: [0, 7, 0]}
    - {name: Hook, position: [0, 5, 0], components: {SpringJoint: {connectedBody: Basket}}}
    - {name: Basket, position: [0, 4, 0], components: {Body: {isKinematic: true}, BoxCollider: }}
    - {name: Platform, position: [3, 1, 0], components: {Body: {isKinematic: true}, SpringJoint: {spring: 0}}}
    - {name: Rope, position: [0, 7, 0], scale: [1, 2, 1], components: {RopeLength: {_ropeAnchor: Hook, _ropeTrans: .}}}
)");
        // Lets the mechanism start in its resting pose, from which the stretch is measured, before
        // a test moves anything.
        Step();
    }
    void MoveBasket(float y) {
        TransformOf("Basket").SetPosition({0, y, 0});
        Step(2);
    }
};

TEST_F(BalanceTest, LiftsItsPlatformAndLengthensItsRopeByTheStretch) {
    Build();
    // With a stretch of 0.3 the basket goes to 3.7, the platform to 1.3 and the rope's scale to
    // 2.3; with -0.3 they are 4.3, 0.7 and 1.7. Ending on 0 shows that nothing has drifted.
    for (const float stretch : {0.3f, -0.3f, 0.0f}) {
        MoveBasket(4.0f - stretch);
        EXPECT_NEAR(TransformOf("Platform").Position().y, 1.0f + stretch, 1e-4) << stretch;
        EXPECT_NEAR(TransformOf("Rope").LocalScale().y, 2.0f + stretch, 1e-4) << stretch;
    }
}

TEST_F(BalanceTest, KeepsItsJointsAnchoredWhereTheyWereAcrossASwitchingOff) {
    Build();
    const Vec3 anchor = Get<SpringJoint>("Hook").ConnectedAnchor();
    Find("Balance").SetActive(false);
    // The basket is displaced while the balance is off. A joint that worked out its anchor afresh
    // when switched on would take this place for its resting one.
    TransformOf("Basket").SetPosition({1, 2, 0});
    Find("Balance").SetActive(true);
    Step();
    EXPECT_THAT(Get<SpringJoint>("Hook").ConnectedAnchor(), IsNear(anchor));
}

/// A trigger waiting for the box, and a sphere that it does not wait for.
class ColliderSoundTest : public GameTest {
protected:
    void Build(std::string_view settings) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the settings. The
        // trigger reaches from -2 to 2, so Box and Ball start well outside it.
        Load(fmt::format(R"(
- name: Goal
  components:
    BoxCollider: {{isTrigger: true, size: 4}}
    Body: {{isKinematic: true}}
    GimmickColliderSound: {{_colliders: [Box], OnCleared: Cleared:SetActive(true), OnEntry: Entered:SetActive(true),
                           OnExit: Left:SetActive(true), {}}}
- {{name: Box, position: [10, 0, 0], components: {{Body: {{useGravity: false}}, BoxCollider: }}}}
- {{name: Ball, position: [-10, 0, 0], components: {{Body: {{useGravity: false}}, SphereCollider: }}}}
- {{name: Cleared, active: false}}
- {{name: Entered, active: false}}
- {{name: Left, active: false}}
)",
                         settings));
        Step();
    }
    void Put(std::string_view name, float x) {
        TransformOf(name).SetPosition({x, 0, 0});
        Step(2);
    }
};

TEST_F(ColliderSoundTest, ClearsOnceOnAListedArrival) {
    Build("_isClearAndDisable: false");
    Put("Ball", 0);
    EXPECT_FALSE(Find("Entered").IsActive());
    Put("Box", 0);
    EXPECT_TRUE(Find("Cleared").IsActive());
    // Markers stay on once set, so both are switched off here to show which events the second
    // arrival fires.
    Find("Cleared").SetActive(false);
    Find("Entered").SetActive(false);
    Put("Box", 10);
    EXPECT_TRUE(Find("Left").IsActive());
    Put("Box", 0);
    EXPECT_TRUE(Find("Entered").IsActive());
    EXPECT_FALSE(Find("Cleared").IsActive()) << "cleared twice";
}

TEST_F(ColliderSoundTest, SwitchesItselfOffOnceCleared) {
    Build("_clearSoundKey: JNG_GIMMICK_CLEAR");
    Put("Box", 0);
    EXPECT_TRUE(Find("Cleared").IsActive());
    // This setup leaves _isClearAndDisable out, so switching off after the clear is the default.
    EXPECT_FALSE(Find("Goal").IsActive());
}

class ShipTest : public GameTest {};

TEST_F(ShipTest, RocksByHalfADegree) {
    Load("[{name: Boat, position: [0, 2, 0], components: {ShipAnim: }}]");
    float highest = 0.0f;
    float steepest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        highest = std::max(highest, TransformOf("Boat").Position().y - 2.0f);
        // Euler angles may read 359.5 for a lean of -0.5; DeltaAngle brings them back to the
        // signed difference, so that both sides count alike.
        steepest = std::max(steepest, std::abs(DeltaAngle(0.0f, TransformOf("Boat").EulerAngles().z)));
    }
    EXPECT_NEAR(highest, 0.1f, 2e-3f);
    EXPECT_NEAR(steepest, 0.52f, 0.02f);
}

}  // namespace
