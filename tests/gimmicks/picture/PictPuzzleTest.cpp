#include "gimmicks/picture/PictPuzzleManager.h"
#include "snake/interactions/BiteInteraction.h"
#include "support/GameTest.h"
#include "support/PullingSnake.h"

using namespace engine;
using QZ::Action::BiteInteraction;
using QZ::Gimmick::PictPuzzleManager;

namespace {

/// A row of four slots on a wall that faces -z: the blank at x = 0, then the tiles A, B and C, two apart. A has a
/// second collider, as a careless tile might.
class PictPuzzleTest : public GameTest {
protected:
    PictPuzzleTest() { registry.Add<PullingSnake>(); }

    void SetUp() override {
        Load(R"(
- {name: Snake, components: {PullingSnake: }}
- name: Picture
  rotation: [0, 180, 0]
  components: {PictPuzzleManager: }
  children:
    - {name: Blank, components: {BoxCollider: {size: 1.8}, PictPuzzleBlankPart: }}
    - name: A
      position: [-2, 0, 0]
      components: {BoxCollider: {size: 1.8}, SphereCollider: {radius: 0.5}, Body: {isKinematic: true}, BiteInteraction: , PictPuzzleMovePart: }
    - name: B
      position: [-4, 0, 0]
      components: &tile {BoxCollider: {size: 1.8}, Body: {isKinematic: true}, BiteInteraction: , PictPuzzleMovePart: }
    - {name: C, position: [-6, 0, 0], components: *tile}
)");
        // As the real snake does, letting go ends the bite.
        Snake().OnFinishAction.Add([this] {
            if (!held.empty()) Release(std::exchange(held, {}));
        });
        Step();
    }
    PullingSnake& Snake() { return Get<PullingSnake>("Snake"); }
    PictPuzzleManager& Picture() { return Get<PictPuzzleManager>("Picture"); }
    float X(std::string_view tile) { return TransformOf(tile).LocalPosition().x; }

    void Touch(std::string_view tile) {
        held = tile;
        Get<BiteInteraction>(tile).OnBitten();
    }
    void Release(std::string_view tile) {
        held.clear();
        Snake().pull = kZero;
        Get<BiteInteraction>(tile).OnUnBitten();
    }
    /// The stretch points away from the blank for a pull toward it; `degrees` turns it in the picture's plane.
    void Pull(float strength, float degrees = 0) {
        Snake().pull = AngleAxis(degrees, kForward) * Vec3(strength, 0, 0);
        Step();
    }

    std::string held;
};

TEST_F(PictPuzzleTest, AFullPullSlidesTheWholeLineAndTheBlankTakesTheTilesSlot) {
    Touch("C");
    Pull(100, 150);  // any direction will do at full strength
    EXPECT_TRUE(Picture().IsMoving());
    Release("C");
    Touch("A");  // ignored while sliding
    StepSeconds(1.1f);
    EXPECT_FALSE(Picture().IsMoving());
    EXPECT_NEAR(X("A"), 0, 1e-4);
    EXPECT_NEAR(X("B"), -2, 1e-4);
    EXPECT_NEAR(X("C"), -4, 1e-4);
    EXPECT_NEAR(X("Blank"), -6, 1e-4);

    Touch("B");  // the line is now C and B, the other way
    Pull(100);
    StepSeconds(1.1f);
    EXPECT_NEAR(X("A"), 0, 1e-4);
    EXPECT_NEAR(X("B"), -4, 1e-4);
    EXPECT_NEAR(X("C"), -6, 1e-4);
    EXPECT_NEAR(X("Blank"), -2, 1e-4);
}

TEST_F(PictPuzzleTest, AWellAimedPullIsRememberedForATearOfTheBiteAndNudgesTheLine) {
    struct Case {
        float degrees;
        bool slidesOnTear;
        float nudge;  ///< of a slot
    };
    for (const Case pull : {Case{30, true, 0.866f * 0.05f}, Case{40, false, 0.766f * 0.05f}, Case{180, false, 0}}) {
        RestartGame();
        SetUp();
        Touch("A");
        Pull(60, pull.degrees);
        EXPECT_NEAR(X("A"), -2 + 2 * pull.nudge, 1e-3) << pull.degrees;
        Snake().OnBreak();
        Release("A");
        StepSeconds(1.1f);
        EXPECT_NEAR(X("A"), pull.slidesOnTear ? 0 : -2, 1e-4) << pull.degrees;
    }
}

TEST_F(PictPuzzleTest, ATearOfSomeOtherBiteLeavesThePictureBe) {
    Touch("A");
    Pull(60);
    Release("A");
    Snake().OnBreak();
    StepSeconds(1.1f);
    EXPECT_NEAR(X("A"), -2, 1e-4);
}

TEST_F(PictPuzzleTest, AFullPullThatRoundsShortStillSlides) {
    Touch("A");
    Pull(100 - 0.004f, 17);
    StepSeconds(1.1f);
    EXPECT_NEAR(X("A"), 0, 1e-4);
}

TEST_F(PictPuzzleTest, AWholePictureIgnoresItsTilesEvenWhenNoneWasEverHeld) {
    Picture().SetComplete();
    Touch("A");
    Pull(100);
    Release("A");
    Snake().OnBreak();
    StepSeconds(1.1f);
    EXPECT_NEAR(X("A"), -2, 1e-4);
}

}  // namespace
