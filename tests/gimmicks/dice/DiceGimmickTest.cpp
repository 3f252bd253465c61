/*
 * Pulls a die across a small board with a test snake and checks when it rolls, where it lands and
 * how often the result is judged. `Begin` loads the board, `Pull` holds a force for a time, and
 * `LetGo` clears it, which also restarts the time the die has counted. A roll needs enough
 * strength and enough time, unless the bite tears, and in either case free room on the board. The
 * status shows the start of a roll and the transform its end.
 */
#include "engine/physics/Body.h"
#include "gimmicks/dice/DiceGimmick.h"
#include "support/GameTest.h"
#include "support/PullingSnake.h"

using namespace engine;
using QZ::Gimmick::DiceGimmick;

namespace {

/// A die of 2 on a board of three squares by three, its middle square at the origin; a post may stand ahead of it.
class DiceGimmickTest : public GameTest {
protected:
    // The scene text names this component, so it has to be registered before `Begin` loads it.
    DiceGimmickTest() { registry.Add<PullingSnake>(); }

    void Begin(std::string_view dieRotation = "[0, 0, 0]", std::string_view extra = "", float dieZ = 0) {
        // The placeholders are filled in the order z, rotation, extra, which differs from the
        // order of the parameters.
        Load(fmt::format(R"(
- {{name: Snake, components: {{PullingSnake: }}}}
- {{name: Board, layer: Event, components: {{BoxCollider: {{isTrigger: true, size: [6, 0.2, 6]}}}}}}
- name: Die
  position: [0, 1, {}]
  rotation: {}
  scale: 2
  components:
    BoxCollider:
    Body: {{isKinematic: true}}
    DiceGimmick: {{_fieldVolume: Board, _eventCollides: [Goal]}}
- name: Goal
  layer: Event
  position: [0, 1, 2]
  components:
    BoxCollider: {{isTrigger: true, size: 1}}
    GimmickEventCollider: {{_needCollisionNum: 1}}
{}
)",
                         dieZ, dieRotation, extra));
        Bus().GimmickResultDispatcher.Add([this](const QZ::System::GimmickEventResult&) { ++judged; });
        Step();
    }
    PullingSnake& Snake() { return Get<PullingSnake>("Snake"); }
    DiceGimmick& Die() { return Get<DiceGimmick>("Die"); }
    Transform& DieTransform() { return TransformOf("Die"); }
    void Pull(float strength, float seconds) {
        // The pull points along -z, and a die lying straight answers by rolling towards +z.
        Snake().pull = Vec3(0, 0, -strength);
        StepSeconds(seconds);
    }
    void LetGo() {
        Snake().pull = kZero;
        Step();
    }
    bool Rolled() {
        // Letting go comes first, or a pull of 0.05 seconds would grow into a long one during the
        // wait. The check measures from the middle square, so it fits only a die that began there.
        LetGo();
        StepSeconds(0.4f);
        return Distance(DieTransform().Position(), Vec3(0, 1, 0)) > 0.01f;
    }

    int judged = 0;
};

TEST_F(DiceGimmickTest, RollsOnlyForAPullAbove65HeldFor0Point1Seconds) {
    struct Case {
        float strength;
        float seconds;
        bool rolls;
    };
    // The bound is strict: 65 fails even for half a second, 66 passes just after 0.1 seconds, and
    // 100 fails when held too briefly.
    for (const Case pull : {Case{65, 0.5f, false}, Case{66, 0.12f, true}, Case{100, 0.05f, false}}) {
        RestartGame();
        Begin();
        Pull(pull.strength, pull.seconds);
        EXPECT_EQ(Rolled(), pull.rolls) << pull.strength << " for " << pull.seconds;
    }
}

TEST_F(DiceGimmickTest, AWeakPullCountsTowardTheTimeAndLettingGoStartsItAgain) {
    Begin();
    Pull(20, 0.15f);
    LetGo();
    // Without the restart the time would be 0.15 + 0.05 = 0.2 seconds, and this pull would roll
    // the die.
    Pull(80, 0.05f);
    EXPECT_EQ(Die().GetStatus(), DiceGimmick::Status::Default);

    Pull(20, 0.15f);
    // One strong step is enough here, because the weak pull has already gathered the time.
    Snake().pull = Vec3(0, 0, -80);
    Step();
    EXPECT_EQ(Die().GetStatus(), DiceGimmick::Status::Animation);
}

TEST_F(DiceGimmickTest, TurnsAQuarterOverItsEdgeAndJudgesOnce) {
    Begin();
    Pull(80, 0.2f);
    EXPECT_EQ(Die().GetStatus(), DiceGimmick::Status::Animation);
    LetGo();
    StepSeconds(0.5f);
    // The die is 2 wide, so a quarter turn over its edge carries its middle 2 units on, to where
    // the goal is, and leaves its height at 1.
    EXPECT_THAT(DieTransform().Position(), IsNear(Vec3(0, 1, 2)));
    EXPECT_THAT(DieTransform().Rotation(), IsTurnedLike(AngleAxis(90, kRight)));
    EXPECT_EQ(judged, 1);
}

TEST_F(DiceGimmickTest, ADieOnItsSideRollsAlongAnotherAxis) {
    Begin("[90, 0, 0]");
    Pull(80, 0.2f);
    LetGo();
    StepSeconds(0.5f);
    // The same pull now leads along x: the roll depends on how the die lies, not on the pull
    // alone.
    EXPECT_THAT(DieTransform().Position(), IsNear(Vec3(2, 1, 0)));
}

TEST_F(DiceGimmickTest, RefusesARollOffTheBoardOrIntoAPostEvenWhenTheBiteTears) {
    struct Case {
        const char* what;
        float dieZ;
        const char* extra;
    };
    for (const Case refusal :
         {Case{"at the board's edge", 2, ""},
          Case{"before a post", 0, "- {name: Post, position: [0, 1, 2], components: {BoxCollider: }}"}}) {
        RestartGame();
        Begin("[0, 0, 0]", refusal.extra, refusal.dieZ);
        // Strong and long enough to roll, so the refusal must come from the target square. From z
        // = 2 the die would end at 4, while the board ends at 3; the post stands at z = 2, where
        // the other die would land.
        Pull(100, 0.3f);
        Die().OnJointBreakEvent();
        Step();
        EXPECT_EQ(Die().GetStatus(), DiceGimmick::Status::Default) << refusal.what;
    }
}

TEST_F(DiceGimmickTest, ATearOfTheBiteRollsWithoutStrengthOrTimeButNotDuringARoll) {
    Begin();
    // Far below 65 and not held for any time, so the roll can come only from the tear.
    Snake().pull = Vec3(0, 0, -1);
    Die().OnJointBreakEvent();
    EXPECT_EQ(Die().GetStatus(), DiceGimmick::Status::Animation);
    StepSeconds(0.15f);
    // This falls in the middle of the roll; a second start would show in the resting place or the
    // rotation checked at the end.
    Die().OnJointBreakEvent();
    LetGo();
    StepSeconds(0.5f);
    EXPECT_THAT(DieTransform().Position(), IsNear(Vec3(0, 1, 2)));
    EXPECT_THAT(DieTransform().Rotation(), IsTurnedLike(AngleAxis(90, kRight)));
}

}  // namespace
