/*
 * Opens, closes and interrupts a sliding gate and compares the door's height, its collider and the
 * recorded events. The slide covers 8 units in 4 seconds, which is 2 units a second. The
 * constructor loads the same scene for each test and hooks both events before the first step.
 */
#include "engine/physics/Collider.h"
#include "gimmicks/gates/SlideGateGimmick.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Gimmick::SlideGateGimmick;

namespace {

class SlideGateTest : public GameTest {
protected:
    SlideGateTest() {
        Load(R"(
- name: Gate
  rotation: [0, 90, 0]
  components:
    SlideGateGimmick: {_moveTarget: Door, _targetPosition: [0, 8, 0], _duration: 4, _colliders: [Door]}
  children: [{name: Door, scale: [3, 2, 1], components: {BoxCollider: , MeshRenderer: {mesh: Cube}}}]
)");
        Gate().OnOpened.Add([this] { events += "opened "; });
        Gate().OnClosed.Add([this] { events += "closed "; });
        Step();
    }
    SlideGateGimmick& Gate() { return Get<SlideGateGimmick>("Gate"); }
    float Height() { return TransformOf("Door").Position().y; }
    bool Blocks() { return Get<BoxCollider>("Door").IsEnabled(); }

    std::string events;
};

TEST_F(SlideGateTest, KeepsOneSpeedAndBlocksUnlessFullyOpen) {
    Gate().Open();
    StepSeconds(3.9f);
    EXPECT_TRUE(Blocks());
    StepSeconds(0.2f);
    EXPECT_EQ(Height(), 8.0f);
    EXPECT_FALSE(Blocks());

    Gate().Close();
    // Checked without a step: blocking returns with the call, before the door has come down.
    EXPECT_TRUE(Blocks());
    StepSeconds(2.0f);
    Gate().Open();
    StepSeconds(1.0f);
    // 2 seconds down from 8 is 4, then 1 second up is 6; a fresh 4-second slide from there would
    // reach only 5.
    EXPECT_NEAR(Height(), 6.0f, 0.1f);
    StepSeconds(1.1f);
    Gate().Close();
    StepSeconds(4.1f);
    // The close that was turned back leaves no event.
    EXPECT_EQ(events, "opened opened closed ");
}

TEST_F(SlideGateTest, FinishesASlideThatADeactivationCutShort) {
    Gate().Open();
    StepSeconds(1.0f);
    Find("Gate").SetActive(false);
    Step();
    Find("Gate").SetActive(true);
    // 1 + 3.1 seconds just exceed the 4 of a whole slide.
    StepSeconds(3.1f);
    EXPECT_EQ(events, "opened ");
}

TEST_F(SlideGateTest, MeasuresItsOwnWidthWhicheverWayItFaces) {
    Gate().MoveToLeft();
    // Turned by 90 degrees, the door's 3-wide side lies along world z; its extent along world x is
    // only 1.
    EXPECT_THAT(Gate().TargetPosition(), IsNear({0, 0, 3}));
    EXPECT_THAT(TransformOf("Gate").Rotation(), IsTurnedLike(Euler(0, 90, 0)));
}

}  // namespace
