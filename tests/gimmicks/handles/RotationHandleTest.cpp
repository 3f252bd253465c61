/*
 * Drags a wheel by small angles and checks that it comes to rest on steps of 15 degrees.
 * `BiteHandle` loads the handle and announces the bite, `Drag` turns the wheel, and `LetGo` ends
 * the bite. `Settled` gives the movement time to finish before it reads the local rotation. A drag
 * of 8 degrees springs back, while one of 11 goes on to the next step.
 */
#include "engine/physics/Body.h"
#include "gimmicks/handles/UnitRotationHandle.h"
#include "snake/interactions/BiteInteraction.h"
#include "snake/pointer/ActionHint.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Action::BiteInteraction;

namespace {

/// The test plays the snake's part: it announces the bite and turns the body.
class RotationHandleTest : public GameTest {
protected:
    void BiteHandle(std::string_view settings) {
        // The stand is turned by 130 degrees, so local and world axes differ. Of the three braces
        // around the settings, the doubled pair prints one brace and the third belongs to the
        // placeholder.
        Load(fmt::format(R"(
- name: Stand
  rotation: [0, 130, 0]
  children:
    - name: Wheel
      components: {{Body: {{useGravity: false}}, BoxCollider: , BiteInteraction: , GimmickRotationHandle: {{{}}}}}
)",
                         settings));
        Step();
        Get<BiteInteraction>("Wheel").OnBitten();
    }
    void Drag(float angle, const Vec3& axis = kRight) {
        TransformOf("Wheel").Rotate(AngleAxis(angle, axis));
        Step(2);
    }
    void LetGo() { Get<BiteInteraction>("Wheel").OnUnBitten(); }
    Quat Settled() {
        StepSeconds(0.6f);
        return TransformOf("Wheel").LocalRotation();
    }
};

TEST_F(RotationHandleTest, StepsTheWayItIsDraggedOrSpringsBack) {
    struct Case {
        const char* axisName;
        Vec3 axis;
        float drag;
        float rest;
    };
    for (const Case& turn : {Case{"X", kRight, 8, 0}, Case{"X", kRight, 11, 15}, Case{"Y", kUp, -11, -15},
                             Case{"Y", kUp, 11, 15}, Case{"Z", kForward, -11, -15}, Case{"Z", kForward, 11, 15}}) {
        RestartGame();
        BiteHandle(fmt::format("_notFreezeAxis: {}", turn.axisName));
        Drag(turn.drag, turn.axis);
        LetGo();
        EXPECT_THAT(Settled(), IsTurnedLike(AngleAxis(turn.rest, turn.axis))) << turn.axisName << turn.drag;
    }
}

TEST_F(RotationHandleTest, LocksAfterOneStepOfABite) {
    BiteHandle("");
    EXPECT_FALSE(Get<Body>("Wheel").IsKinematic());
    Drag(11);
    // The bite is still held, so the lock comes from the finished step and not from letting go.
    Settled();
    EXPECT_TRUE(Get<Body>("Wheel").IsKinematic());
}

TEST_F(RotationHandleTest, APhysicalHandleTakesStepAfterStep) {
    BiteHandle("_isKinematicRotation: false");
    for (const float rest : {15.0f, 30.0f}) {
        // One bite lasts through both rounds. The second drag starts from 15, so the wheel stands
        // at 26 and moves on to 30.
        Drag(11);
        EXPECT_THAT(Settled(), IsTurnedLike(AngleAxis(rest, kRight), 0.5f));
        EXPECT_FALSE(Get<Body>("Wheel").IsKinematic());
    }
}

TEST_F(RotationHandleTest, FinishesAStepThatADeactivationCutShort) {
    BiteHandle("");
    Drag(11);
    LetGo();
    // Switching off the parent takes the wheel with it while the step to 15 is still unfinished.
    Find("Stand").SetActive(false);
    Step();
    Find("Stand").SetActive(true);
    EXPECT_THAT(Settled(), IsTurnedLike(AngleAxis(15, kRight)));
    EXPECT_FALSE(Get<QZ::Gimmic::UnitRotationHandle>("Wheel").IsRotation());
}

TEST_F(RotationHandleTest, LetGoBeforeAStepItSaysToDragFurther) {
    for (const float drag : {4.0f, 11.0f}) {
        RestartGame();
        // Loaded first, so that the hint exists by the time the handle is let go.
        Load("- {template: templates/snake/hint}");
        BiteHandle("");
        Drag(drag);
        LetGo();
        Settled();
        const StringKey said = QZ::ActionHint::Current()->Shown();
        // 4 lies below the bound of 10 and brings up the hint; 11 completes a step, so nothing is
        // shown.
        EXPECT_EQ(said, drag < 10.0f ? StringKey::HINT_TURN_FURTHER : StringKey::NoSet) << drag;
    }
}

}  // namespace
