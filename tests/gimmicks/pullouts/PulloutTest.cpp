/*
 * Breaks joints to pull roots out of the ground, switches a palm tree off and on to see what holds
 * its fruit, and moves part of a bush by hand to shake items out. The roots report through objects
 * that their events switch on, so the tests read the outcome from IsActive. The shake tests set a
 * position for every frame and read back the power that Shakeable has gathered.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "gimmicks/pullouts/Pulloutable.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Gimmick::Shakeable;

namespace {

class PulloutTest : public GameTest {
protected:
    /// Two roots, each held by two joints; the plug opens when both are out.
    void BuildRoots() {
        Load(R"(
- name: Roots
  children:
    - name: First
      components:
        Body: {useGravity: false}
        BoxCollider:
        FixedJoint:
        FixedJoint#2:
        Pulloutable:
        PulloutEventReceiver: {OnPullout: FirstOut:SetActive(true)}
    - name: Second
      position: [3, 0, 0]
      components: {Body: {useGravity: false}, BoxCollider: , FixedJoint: , Pulloutable: }
- {name: FirstOut, active: false}
- name: Plug
  components: {PulloutPlug: {_targetPulloutables: [First, Second], OnPulloutPlug: Open:SetActive(true)}}
- {name: Open, active: false}
)");
        Step();
    }
    // A break force of zero makes the chosen joint give way, and the two frames let the break
    // happen and be told.
    void Break(std::string_view root, int index = 0) {
        Find(root).GetComponents<FixedJoint>()[index]->SetBreakForce(0);
        Step(2);
    }
};

TEST_F(PulloutTest, APlugOpensWithItsLastPullout) {
    BuildRoots();
    Break("First");
    // First still has its other joint at this point; a single break is enough to count it as
    // acquired.
    EXPECT_TRUE(Get<QZ::Gimmick::Pulloutable>("First").HasAcquired());
    EXPECT_TRUE(Find("FirstOut").IsActive());
    EXPECT_FALSE(Find("Open").IsActive());
    Break("Second");
    EXPECT_TRUE(Find("Open").IsActive());
}

TEST_F(PulloutTest, AReceiverTellsOfTheFirstBreakOnly) {
    BuildRoots();
    Break("First");
    // Switched off by hand, so that a second telling would show by switching it on again.
    Find("FirstOut").SetActive(false);
    Break("First");
    EXPECT_FALSE(Find("FirstOut").IsActive());
}

TEST_F(PulloutTest, APalmTreeHoldsWhatFruitsItHas) {
    Load(R"(
- name: Palm
  components: {PalmTree: {_anchors: [Stem1, Stem2], _fruits: [Nut1]}}
  children:
    - {name: Stem1, position: [0, 5, 0]}
    - {name: Stem2, position: [1, 5, 0]}
- {name: Nut1, position: [0, 4.5, 0], components: {Body: , SphereCollider: }}
)");
    StepSeconds(1);
    // Nothing but the palm's hold keeps the nut up: in a second of free fall it would drop almost
    // 5, as it does once the palm is off.
    EXPECT_NEAR(TransformOf("Nut1").Position().y, 4.5f, 0.05f);
    Find("Palm").SetActive(false);
    StepSeconds(1);
    EXPECT_LT(TransformOf("Nut1").Position().y, 1.0f);
    Find("Palm").SetActive(true);
    StepSeconds(1);
    EXPECT_LT(TransformOf("Nut1").Position().y, 1.0f) << "held again where it lies";
    // There are two anchors but one fruit, so the second stem must be left without a joint.
    EXPECT_TRUE(Find("Stem2").GetComponents<FixedJoint>().empty());
}

/// The test moves the shaken part by hand, a frame at a time.
class ShakeTest : public GameTest {
protected:
    // A threshold of 1000 is out of reach for these movements, so the gathered power is not spent
    // and can be compared. The low threshold is for the test that wants a shake.
    void Build(float threshold) {
        Load(fmt::format(R"(
- name: Bush
  components: {{Shakeable: {{_shakeTarget: Top, _shakeThreshold: {}}}}}
  children: [{{name: Top, position: [0, 2, 0]}}]
)",
                         threshold));
        Step();
    }
    void Move(float x) {
        TransformOf("Top").SetLocalPosition({x, 2, 0});
        Step();
    }
    // This is the squared length, which is why the frame rate test takes the root before it
    // compares.
    float Power() { return SquaredLength(Get<Shakeable>("Bush").Power()); }
};

TEST_F(ShakeTest, GathersOnlyChangesOfTheMotion) {
    Build(1000);
    Step(10);
    EXPECT_EQ(Power(), 0.0f);
    // The part goes from rest to a steady 0.1 a frame, and that start is the change that gathers
    // power. Frames 21 to 40 carry on at the same speed and must add nothing.
    for (int frame = 1; frame <= 20; ++frame) Move(0.1f * frame);
    const float afterSteadySweep = Power();
    EXPECT_GT(afterSteadySweep, 0.0f);
    for (int frame = 21; frame <= 40; ++frame) Move(0.1f * frame);
    EXPECT_NEAR(Power(), afterSteadySweep, 1e-6f);
}

TEST_F(ShakeTest, AWagStrongEnoughShakesItemsOut) {
    Build(0.001f);
    int shakes = 0;
    Get<Shakeable>("Bush").OnSpawned.Add([&](QZ::Gimmick::IItemResource&, bool isShaking) {
        EXPECT_TRUE(isShaking);
        ++shakes;
    });
    // An even wag is a steady motion to it: the pauses at either end are what it feels.
    for (int frame = 0; frame < 60; ++frame) Move(frame % 4 < 2 ? 0.5f : -0.5f);
    EXPECT_GT(shakes, 0);
    // Shaking items out spends the power, so it ends below the threshold again.
    EXPECT_LT(Power(), 0.001f);
}

// The same wag of the hand, two back and forth a second, must shake as hard at any frame rate.
TEST_F(ShakeTest, AWagGathersAsMuchInASecondAtAnyFrameRate) {
    std::vector<float> powers;
    for (const int framesPerSecond : {30, 60, 90}) {
        // Set before the restart, so that the new game runs at this frame time from its first
        // frame.
        settings.frameTime = 1.0f / static_cast<float>(framesPerSecond);
        RestartGame();
        Build(1000);
        for (int frame = 1; frame <= framesPerSecond; ++frame) {
            const float seconds = static_cast<float>(frame) / static_cast<float>(framesPerSecond);
            // The sine runs through 4 pi in a second, which is two full wags, and each rate covers
            // exactly one second of it.
            Move(0.5f * std::sin(seconds * 4.0f * std::numbers::pi_v<float>));
        }
        powers.push_back(std::sqrt(Power()));
    }
    // Measured per frame, the power went with the square of the frame time: four times as much at 30 frames.
    EXPECT_NEAR(powers[0], powers[1], 0.2f * powers[1]);
    EXPECT_NEAR(powers[2], powers[1], 0.2f * powers[1]);
}

TEST_F(ShakeTest, AStoppedClockGathersNothing) {
    Build(1000);
    Time::SetScale(0);
    Step();
    for (int frame = 0; frame < 10; ++frame) Move(frame % 2 == 0 ? 0.5f : -0.5f);
    // Exact equality also fails on a NaN or an infinity, which dividing by a frame time of zero
    // would give.
    EXPECT_EQ(Power(), 0.0f);
    // Put back at the end, so the clock is not left standing.
    Time::SetScale(1);
}

}  // namespace
