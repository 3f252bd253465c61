/*
 * Resets a puzzle behind a fade to black and checks how that gets along with the snake's own
 * moves, which use the same fade. Whichever of the two starts first, the move has to arrive and
 * the reset has to happen exactly once.
 */
#include "gimmicks/reset/Reseter.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using QZ::Gimmick::Reseter;
using QZ::System::Player;

namespace {

class TimeBackTest : public LiveSnakeTest {
protected:
    void BeginWithPuzzle() {
        Begin(R"(
- {name: Hill, template: templates/travel/move-point, position: [0, 0, 12]}
- name: Puzzle
  components: {Reseter: {_reseteeList: [.]}, Resetee: }
  children:
    - {name: Block, components: {TransformResetable: }}
    - {name: Dial, components: {TransformResetable: {_resetType: [Rotation]}}}
)");
        // Both pieces are raised and turned, but Dial resets its rotation alone, so it has to stay
        // raised when Block goes back to the origin.
        for (const char* piece : {"Block", "Dial"}) TransformOf(piece).SetPose(kUp, Euler(0, 40, 0));
        Puzzle().DoResetEvent.Add([this] { ++resets; });
    }
    Reseter& Puzzle() { return Get<Reseter>("Puzzle"); }

    void ExpectBothTheMoveAndOneReset() {
        // Long enough for the move and the reset to fade one after the other. The flags below show
        // that neither is left waiting.
        StepSeconds(9.0f);
        EXPECT_THAT(TransformOf("Rig").Position(), IsNear({0, 3, 12}));
        EXPECT_EQ(resets, 1);
        EXPECT_FALSE(Puzzle().IsFade());
        EXPECT_FALSE(Player::GetPlayer()->IsFadeExec());
        EXPECT_TRUE(Snake().CanReaction());
    }

    int resets = 0;
};

TEST_F(TimeBackTest, PiecesGoBackOnlyOnceTheViewIsBlack) {
    BeginWithPuzzle();
    Puzzle().DoReset();
    // The reset falls between 1.9 s and 2.1 s after the call; before that the pieces would be seen
    // jumping.
    StepSeconds(1.9f);
    EXPECT_EQ(resets, 0);
    StepSeconds(0.2f);
    EXPECT_THAT(TransformOf("Block").Position(), IsNear(kZero));
    EXPECT_THAT(TransformOf("Dial").Position(), IsNear(kUp));
    EXPECT_THAT(TransformOf("Dial").Rotation(), IsTurnedLike(kIdentity));
}

TEST_F(TimeBackTest, WaitsForAMoveThatHasBegun) {
    BeginWithPuzzle();
    Aim("Hill/Gem");
    Click();
    // Makes sure the move owns the fade already, or the test would not cover a reset that has to
    // wait.
    ASSERT_TRUE(Player::GetPlayer()->IsFadeBusy());
    Puzzle().DoReset();
    ExpectBothTheMoveAndOneReset();
}

TEST_F(TimeBackTest, BeginsAgainAfterAMoveHasTakenItsFade) {
    BeginWithPuzzle();
    Puzzle().DoReset();
    StepSeconds(0.5f);
    // Half a second in, the view is not black yet and nothing has been reset. The move takes the
    // fade over, and the reset must start anew without being counted twice.
    Player::GetPlayer()->MoveTo(TransformOf("Hill/Eye").Position());
    ExpectBothTheMoveAndOneReset();
}

TEST_F(TimeBackTest, WithoutAStopperTheGroundIsNotOne) {
    Begin(R"(
- name: Puzzle
  position: [0, 1, 8]
  children:
    - name: Ball
      components: {SphereCollider: , Body: , Animator: {graph: {states: {Idle: }}}, Reseter: , TimeBackWatch: {_animator: .}}
)");
    TransformOf("Ball").SetPosition({0, 2, 8});
    // The ball is let go from a height of 2 with no stopper named. Running out the two seconds
    // without a fade is the wanted outcome.
    EXPECT_FALSE(StepUntil([] { return Player::GetPlayer()->IsFadeBusy(); }, 2.0f));
}

}  // namespace
