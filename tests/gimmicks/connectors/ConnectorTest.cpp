/*
 * Checks that turning a wheel drives a slider through a connector and that the slider can drive
 * the wheel back. Each test loads one scene through `Build`, changes a pose by hand, steps the
 * game and reads both poses as distances from where they began. The water gate tests add the
 * automatic turn past a threshold, the lock that ends it, and opening. Signs matter: with the
 * coefficient -0.02 a negative turn gives a positive offset.
 */
#include "engine/physics/Body.h"
#include "gimmicks/connectors/WaterGate.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Gimmic::GimmicConnector;
using QZ::Gimmic::RotateSide;

namespace {

/// A wheel turning about its z, and a slider along its y. The test turns the wheel as a bite would.
class ConnectorTest : public GameTest {
protected:
    void Build(std::string_view component, std::string_view settings) {
        // The settings go in as an argument, so their braces stay single; the braces written in
        // this template must be doubled.
        Load(fmt::format(R"(
- name: Wheel
  components: {{Body: {{useGravity: false, isKinematic: true}}}}
- name: Slider
  position: [0, 1, 0]
- name: Began
- name: Ended
- name: Gate
  components:
    {}: {{_gimmicA: {{Trans: Wheel, AxisType: Z}}, _gimmicB: {{Trans: Slider, AxisType: Y}}, {}}}
)",
                         component, settings));
        Step();
    }
    void Turn(float degrees) {
        Transform& wheel = TransformOf("Wheel");
        // Adds to the present angle, so turns pile up: 20 and then -30 leave the wheel at -10.
        wheel.SetLocalEulerAngles(wheel.LocalEulerAngles() + Vec3(0, 0, degrees));
        Step();
    }
    // The difference from 0 is signed, so an Euler angle of 350 reads as -10.
    float Angle() { return DeltaAngle(0.0f, TransformOf("Wheel").LocalEulerAngles().z); }
    float Offset() { return TransformOf("Slider").LocalPosition().y - 1.0f; }
    RotateSide AutoRotate() { return Get<GimmicConnector>("Gate").RotateToPositionParam().AutoRotate; }
};

TEST_F(ConnectorTest, CouplesBothWays) {
    Build("GimmicConnector", "_conversionType: RotationToPosition");
    Turn(10);
    EXPECT_NEAR(Offset(), 10, 1e-3);
    TransformOf("Slider").SetLocalPosition({0, 1, 0});
    Step();
    EXPECT_NEAR(Angle(), 0, 1e-3);
}

TEST_F(ConnectorTest, ATurnOfTheIgnoredSideLeavesTheSlider) {
    Build("GimmicConnector", "_rotateToPositionParam: {Rotate: Right}");
    Turn(20);
    EXPECT_EQ(Offset(), 0);
    Turn(-30);
    // The offset follows the turn made, not the angle reached: the wheel stands at -10, yet the
    // slider has moved by the full -30.
    EXPECT_NEAR(Offset(), -30, 1e-3);
}

TEST_F(ConnectorTest, StopsTheSliderExactlyAtItsLimit) {
    Build("GimmicConnector", "_rotationToPositionCoefficient: -0.02, _rotateToPositionParam: {MoveLimitRight: 2}");
    // -125 * -0.02 would be 2.5, past the limit of 2.
    Turn(-125);
    EXPECT_NEAR(Offset(), 2, 1e-4);
    EXPECT_EQ(AutoRotate(), RotateSide::Both);
}

// The automatic turn must head for the limit that ends it, whichever side of the wheel counts.
TEST_F(ConnectorTest, TurnsByItselfPastAThresholdAndLocksAtTheLimit) {
    struct Case {
        const char* rotate;
        float turn;
        float limit;
    };
    for (const Case& side : {Case{"Both", -60, 2}, Case{"Right", -60, 2}, Case{"Both", 60, -2}, Case{"Left", 60, -2}}) {
        RestartGame();
        Build("WaterGate", fmt::format(R"(_rotationToPositionCoefficient: -0.02,
        _rotateToPositionParam: {{Rotate: {}, MoveLimitLeft: 2, MoveLimitRight: 2, MoveAutoThresholdLeft: 1,
                                  MoveAutoThresholdRight: 1}},
        _OnAutoRotationBegin: Began:SetActive(false), _OnAutoRotationEnd: Ended:SetActive(false))",
                                       side.rotate));
        // 60 degrees give an offset of 1.2, beyond the threshold of 1 but short of the limit of 2,
        // so the rest of the way must come from the automatic turn.
        Turn(side.turn);
        // The events report by switching these objects off, so an inactive object means that its
        // event was fired.
        EXPECT_FALSE(Find("Began").IsActive()) << side.rotate << side.turn;
        StepSeconds(1.2f);
        EXPECT_NEAR(Offset(), side.limit, 1e-4) << side.rotate << side.turn;
        EXPECT_EQ(AutoRotate(), RotateSide::Lock);
        EXPECT_FALSE(Find("Ended").IsActive());
        EXPECT_EQ(Get<Body>("Wheel").FrozenRotation(), kAllAxes);

        const float angle = Angle();
        StepSeconds(0.5f);
        EXPECT_EQ(Angle(), angle) << "still turning";
        // With both sides counting, a turn back by 60 would take the slider from 2 to 0.8 if the
        // two were still coupled.
        Turn(-side.turn);
        EXPECT_NEAR(Offset(), side.limit, 1e-4) << "the wheel still drives the slider";
    }
}

TEST_F(ConnectorTest, AZeroCoefficientCouplesNothing) {
    Build("GimmicConnector", "_rotationToPositionCoefficient: 0, _positionToPositionCoefficient: 0");
    Turn(10);
    TransformOf("Slider").SetLocalPosition({0, 3, 0});
    Step();
    // The wheel keeps its 10 degrees and the slider its 2 units, so neither moved the other.
    EXPECT_NEAR(Angle(), 10, 1e-3);
    EXPECT_EQ(Offset(), 2);
}

TEST_F(ConnectorTest, AnOpenedGateIgnoresItsRestoredPosesAndTheWheel) {
    Build("WaterGate", "_rotationToPositionCoefficient: -0.02, _rotateToPositionParam: {MoveLimitRight: 3}");
    Get<QZ::Gimmick::WaterGate>("Gate").Open();
    // The two poses agree, since -150 * -0.02 = 3 and the slider starts at 1. Taken as movement,
    // either would shift the other.
    TransformOf("Slider").SetLocalPosition({0, 4, 0});
    TransformOf("Wheel").SetLocalEulerAngles({0, 0, -150});
    Step(2);
    EXPECT_NEAR(Angle(), -150, 1e-3);
    Turn(-20);
    EXPECT_EQ(Offset(), 3);
    EXPECT_EQ(Get<Body>("Wheel").FrozenPosition(), kAllAxes);
}

}  // namespace
