/*
 * Plays a complete route snake with simulated pointer and touch input: it bites a crate, reels it
 * in, lets go, tears loose and moves the rig. The fixture builds the rig, the routes and the
 * tension parts from one scene text, then waits until the stage is ready and lit. A click on a
 * target adds a route to the mapper's idle one, and finishing the action takes it off again. Tests
 * therefore watch the route count and CanReaction to see whether an action is still open. Bone
 * positions are checked for finite values, as one bad division would show up there.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "snake/PointerTest.h"
#include "snake/interactions/BiteInteraction.h"
#include "snake/routes/RouteActions.h"
#include "snake/routes/RouteMapper.h"
#include "snake/routes/SnakeController.h"
#include "snake/tension/BiteTension.h"
#include "snake/tension/SnakeSwipeAction.h"
#include "snake/tension/SnakeTensionController.h"

using namespace engine;
using namespace QZ;
using namespace QZ::Action;

namespace {

/// A route snake of eight bones in a ready stage, with a crate to bite and a point to move to.
class SnakeControllerTest : public PointerTest {
protected:
    explicit SnakeControllerTest(float frameTime = kStandardFrameTime) {
        // A different frame time takes effect through a restart, which has to come before the
        // content and the scene are loaded.
        if (frameTime != settings.frameTime) {
            settings.frameTime = frameTime;
            RestartGame();
        }
        // The tension in the scene below names this template as its weight, so it is written
        // before the scene is loaded.
        WriteContent(
            "templates/weight.yaml",
            "name: Weight\ncomponents: {SphereCollider: {radius: 0.1}, Body: {useGravity: false}, SpringMove: }\n");
        // The chain is built from the inside out. It starts with Bone7, the head, and each pass
        // wraps the text so far as the children of the next bone, so Bone0 ends up outermost.
        // Bone7 has no position of its own and sits on Bone6.
        std::string bones = "[{name: Bone7, tag: SnakeHeadBone}]";
        for (int i = 6; i >= 0; --i)
            bones = fmt::format("[{{name: Bone{}, position: [0, 0, 0.2], children: {}}}]", i, bones);
        EnterStage();
        Load(fmt::format(R"(
- name: Crate
  position: [0, 0, 10]
  components: {{BoxCollider: , Body: {{useGravity: false}}, BiteInteraction: }}
- {{name: Far, template: templates/travel/move-point, position: [12, 0, 0]}}
- {{template: templates/ui/event-system}}
- name: Rig
  components:
    Player: {{_camera: Camera, _snake: Snake, _startFadeInDuration: 0.1}}
  children:
    - {{name: Camera, tag: MainCamera, components: {{Camera: , Fade: }}}}
    - {{name: Hand, template: templates/snake/hand, components: {{SnakePointer: {{_reticle: Reticle, _lineRenderer: Laser}}}}}}
    - {{name: Reticle, template: templates/snake/reticle}}
    - name: Snake
      components:
        SnakeController:
          _snakeActionData: tables/SnakeActionData
          _snakePointer: Hand
          _reticle: Reticle
          _mainBody: Body
          _routeMapper: Body
          _headControlPoint: IdleHead
          _prevControlPoint: IdleMiddle
          _biteStartControlPoint: BiteStart
          _biteSyncHeadControlPoint: BiteSync
          _moveStartControlPoint: MoveStart
          _moveSyncHeadControlPoint: MoveSync
          _biteTenshon: Tension
          _idleRouteHolder: Idle
          _cameraAnchor: Camera
        SnakeMoveAction: {{_moveRouteHolder: MoveRoute, _moveAnimation: {{Duration: 0.2}}}}
        SnakeBiteAction:
          _biteEffect: Sparks
          _forceUnbiteEffect: Sparks
          _biteBezier: BiteRoute
          _biteTargetHead: BiteEnd
          _biteStartAnimation: {{Duration: 0.3}}
          _biteBackAnimation: {{Duration: 0.3}}
          _biteForceBackAnimation: {{Duration: 0.2}}
          _tentionAnimation: {{Duration: 0.2}}
          _tentionBackAnimation: {{Duration: 0.2}}
          _forceTentionBackAnimation: {{Duration: 0.2}}
        SnakeTalkAction:
        SnakeSwipeAction: {{_jointHeadTransform: JointHead, _pullJointHeadTransform: IdleHead, _snakePointer: Hand, _strechPower: 4}}
      children:
        - {{name: Laser, template: templates/snake/laser}}
        - {{name: Sparks, active: false, components: {{ParticleSystem: }}}}
        - name: Body
          components: {{RouteMapper: {{_root: Root}}}}
          children:
            - {{name: Root, position: [0.9, -0.8, -1], children: {}}}
        - {{name: IdleTail, position: [0.9, -0.8, -1], components: {{RouteControlPoint: }}}}
        - {{name: IdleMiddle, position: [0.9, -0.5, 0], components: {{RouteControlPoint: }}}}
        - {{name: IdleHead, position: [0, 0, 1], components: {{RouteControlPoint: }}}}
        - {{name: Idle, components: {{BezierRouteHolder: {{_routeControlPoints: [IdleTail, IdleMiddle, IdleHead]}}}}}}
        - {{name: BiteStart, components: {{RouteControlPoint: }}}}
        - {{name: BiteSync, components: {{RouteControlPoint: }}}}
        - {{name: BiteEnd, components: {{RouteControlPoint: }}}}
        - {{name: BiteRoute, components: {{BezierRouteHolder: {{_routeControlPoints: [BiteStart, BiteSync, BiteEnd]}}}}}}
        - {{name: MoveStart, components: {{RouteControlPoint: }}}}
        - {{name: MoveSync, components: {{RouteControlPoint: }}}}
        - {{name: MoveEnd, components: {{RouteControlPoint: }}}}
        - {{name: MoveRoute, components: {{BezierRouteHolder: {{_routeControlPoints: [MoveStart, MoveSync, MoveEnd]}}}}}}
        - name: Box
          components:
            BoxCollider: {{size: [0.3, 0.3, 1]}}
            Body: {{isKinematic: true}}
            SnakeTensionController: {{_snakePointTrans: Hand, _biteTension: Tension, _swipeAction: Snake}}
        - name: Tension
          components:
            BiteTension:
              _jointHeadTrans: JointHead
              _jointRootTrans: IdleHead
              _jointTailTrans: TensionTail
              _bitePointTrans: BitePoint
              _tensionWeightPrefab: templates/weight
              _controlPointHead: IdleHead
              _controlPointTop: TensionTop
              _controlPointTail: TensionTail
              _oppositeContorlPoint: TensionOpposite
              _fixControlPoint: TensionFix
              _snakePointer: Hand
          children:
            - {{name: JointHead, children: [{{name: BitePoint}}]}}
            - {{name: TensionFix, components: {{RouteControlPoint: }}}}
            - {{name: TensionOpposite, components: {{RouteControlPoint: }}}}
            - {{name: TensionTop, components: {{RouteControlPoint: }}}}
            - name: TensionTail
              components: {{RouteControlPoint: , Body: {{isKinematic: true}}, SyncTransform: }}
)",
                         bones));
        // The stage starts with a fade-in, so the wait makes sure that a test's first click
        // reaches a snake that can act.
        MakeStageReady();
        WaitForLight();
    }

    SnakeController& RouteSnake() { return Get<SnakeController>("Snake"); }
    // Returns copies, so that positions taken before an action can be compared with those after
    // it.
    std::vector<Vec3> BonePositions() {
        std::vector<Vec3> positions;
        for (const Ref<Transform>& bone : RouteSnake().Mapper().Bones()) positions.push_back(bone->Position());
        return positions;
    }
    void ExpectAFiniteBody() {
        // A failed ASSERT leaves this helper but not the test that called it, so a broken body is
        // reported once for each call.
        for (const Vec3& position : BonePositions()) ASSERT_TRUE(IsFinite(position));
    }
};

// IsBited turns true with the click, while the head is still on its way, and OnBited follows when
// it has arrived. The half second covers the bite's 0.3 seconds and the tension's 0.2. Until the
// release has run its course, the bite's route stays on top of the idle one and CanReaction stays
// false.
TEST_F(SnakeControllerTest, BitesByRunningTheHeadOutAndLetsGoByDrawingItBack) {
    SnakeController& snake = RouteSnake();
    EXPECT_EQ(snake.Mapper().RouteCount(), 1);
    int bited = 0;
    int unbited = 0;
    snake.OnBited.Add([&] { ++bited; });
    snake.OnUnbited.Add([&] { ++unbited; });

    ClickOn("Crate");
    EXPECT_TRUE(snake.IsBited());
    EXPECT_FALSE(snake.CanReaction());
    EXPECT_EQ(snake.Mapper().RouteCount(), 2);
    StepSeconds(0.5f);
    EXPECT_EQ(bited, 1);
    Vec3 bitePoint;
    Vec3 stretch;
    // The call fills in both vectors and returns true while something is held.
    EXPECT_TRUE(snake.GetStrechParameter(bitePoint, stretch, &TransformOf("Crate")));
    ExpectAFiniteBody();

    // The box spans from the pointer to what is held, for as long as it is held.
    const BoxCollider& box = Get<BoxCollider>("Box");
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_NEAR(box.Size().z, Distance(TransformOf("Hand").Position(), TransformOf("Crate").Position()), 1.5f);

    Click();
    StepSeconds(0.5f);
    EXPECT_FALSE(box.IsEnabled());
    // After the release the box is switched off and shrunk to 0.2, not put back to the depth of 1
    // that the scene gave it.
    EXPECT_NEAR(box.Size().z, 0.2f, 1e-4f);
    EXPECT_FALSE(snake.IsBited());
    EXPECT_EQ(unbited, 1);
    EXPECT_EQ(snake.Mapper().RouteCount(), 1);
    EXPECT_TRUE(snake.CanReaction());
    ExpectAFiniteBody();
}

// The move route stays in the chain while the head runs out and the view is dark, and it is gone
// when the light is back. If it were left in, the body would still be laid toward a point that was
// placed before the jump.
TEST_F(SnakeControllerTest, MovesWithARouteThatIsPoppedWhenTheRigJumps) {
    SnakeController& snake = RouteSnake();
    int moved = 0;
    snake.OnMoved.Add([&] { ++moved; });
    ClickOn("Far");
    EXPECT_EQ(snake.Mapper().RouteCount(), 2);
    EXPECT_FALSE(snake.CanReaction());
    WaitForLight();
    EXPECT_EQ(snake.Mapper().RouteCount(), 1);
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(snake.CanReaction());
    // The target lies at (12, 0, 0), and the rig arrives 3 units above it.
    EXPECT_THAT(TransformOf("Rig").Position(), IsNear({12, 3, 0}));
    ExpectAFiniteBody();
}

TEST_F(SnakeControllerTest, FiftyBitesLeaveItAsItBegan) {
    // It starts drawn in, at its starting range; the first release leaves the head at the end of the idle route.
    AimAt("Crate");
    Click();
    StepSeconds(0.5f);
    Click();
    StepSeconds(0.6f);
    // Taken after one full bite and release, so that the loop is compared with the settled pose
    // and not with the drawn-in one at the start.
    const std::vector<Vec3> before = BonePositions();
    EXPECT_EQ(RouteSnake().Range(), 1.0f);
    for (int bite = 0; bite < 50; ++bite) {
        // The aim stays on the crate, so clicks take turns to bite and to let go. A click that was
        // lost would swap their meaning from then on, and the last checks would find the snake
        // still holding.
        Click();
        // Every other release comes at once, before the tension's curve is blended in.
        if (bite % 2 == 0) StepSeconds(0.5f);
        Click();
        StepSeconds(0.6f);
        ExpectAFiniteBody();
    }
    EXPECT_EQ(RouteSnake().Mapper().RouteCount(), 1);
    EXPECT_FALSE(RouteSnake().IsBited());
    EXPECT_TRUE(RouteSnake().CanReaction());
    const std::vector<Vec3> after = BonePositions();
    // An error of 0.001 a bite would add up to 0.05 over fifty bites, well past this tolerance.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_THAT(after[i], IsNear(before[i], 0.01f)) << i;
}

TEST_F(SnakeControllerTest, SlidesReelTheHeldThingInAndAFlickOutPastTheLimitBreaksTheHold) {
    SnakeController& snake = RouteSnake();
    SnakeSwipeAction& reel = Get<SnakeSwipeAction>("Snake");
    ClickOn("Crate");
    StepSeconds(0.5f);
    ASSERT_TRUE(snake.IsBited());
    const float reach = reel.GetDist(true);

    // A slide held below its threshold does nothing; past it, the head comes in at a steady speed, down to 2 units.
    headset.state.touching = true;
    headset.state.touchPosition = {0.5f, 0.5f};
    Step(2);
    headset.state.touchPosition = {0.5f, 0.7f};
    StepSeconds(0.5f);
    EXPECT_NEAR(reel.GetDist(true), reach, 1e-3f);
    headset.state.touchPosition = {0.5f, 0.85f};
    StepSeconds(0.5f);
    // The box that spans to the crate touches it, and a touch reels in too.
    EXPECT_LT(reel.GetDist(true), reach - 1.8f);
    EXPECT_EQ(reel.GetSwipeStatus(), SnakeSwipeAction::SwipeStatus::ReelDown);
    StepSeconds(3.0f);
    // Three more seconds would carry the head much further at that speed, so this shows that the
    // limit of 2 holds it.
    EXPECT_NEAR(reel.GetDist(true), 2.0f, 1e-3f);
    headset.state.touching = false;
    Step(2);
    // Lifting the finger ends the slide but not the bite.
    EXPECT_TRUE(snake.IsBited());

    // A flick up reels on by itself, far past the limit of the hold, which tears loose.
    int breaks = 0;
    // Either the snake or its tension may report the break, so they share one counter, and the
    // check asks for at least one report and not for an exact number.
    snake.OnBreak.Add([&] { ++breaks; });
    snake.GetBiteTension()->OnBreak.Add([&] { ++breaks; });
    headset.state.touching = true;
    headset.state.touchPosition = {0.5f, 0.6f};
    Step(2);
    // The finger moves 0.15 in each of two frames and is then lifted. That makes it a flick, and
    // the reel goes on with no touch at all.
    headset.state.touchPosition = {0.5f, 0.45f};
    Step();
    headset.state.touchPosition = {0.5f, 0.3f};
    Step();
    headset.state.touching = false;
    Step();
    EXPECT_EQ(reel.GetSwipeStatus(), SnakeSwipeAction::SwipeStatus::ReelUp);
    EXPECT_NEAR(reel.GetSwipeSpeed(false), 1.4f, 1e-3f);
    // Nothing is clicked here: the hold ends because the reel carries the head beyond what it
    // allows. The time limit makes the test fail if the hold never breaks.
    ASSERT_TRUE(StepUntil([&] { return !snake.IsBited(); }, 2.0f));
    EXPECT_GT(breaks, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(reel.GetSwipeStatus(), SnakeSwipeAction::SwipeStatus::Idle);
    ExpectAFiniteBody();
}

// The controller's lower bound is 0.01 and not 0, so the head keeps a little way along the chain
// even when 0 is asked for.
TEST_F(SnakeControllerTest, KeepsTheRangeWithinItsBounds) {
    SnakeController& snake = RouteSnake();
    snake.SetRange(0.0f);
    EXPECT_EQ(snake.Range(), 0.01f);
    snake.SetRange(2.0f);
    EXPECT_EQ(snake.Range(), 1.0f);
}

class RouteSnakeFrameRateTest : public SnakeControllerTest, public testing::WithParamInterface<int> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can be read in this
    // initializer. A value of 30 becomes a frame time of 1 / 30, about 0.033 seconds.
    RouteSnakeFrameRateTest() : SnakeControllerTest(1.0f / static_cast<float>(GetParam())) {}
};

TEST_P(RouteSnakeFrameRateTest, BitesReelsAndLetsGoWithAWholeBody) {
    // Steps frame by frame so that the body is checked in each one. A bad pose in the middle of an
    // animation could be gone again by its end.
    const auto steps = [&](float seconds) {
        for (float time = 0.0f; time < seconds; time += settings.frameTime) {
            Step();
            ExpectAFiniteBody();
        }
    };
    ClickOn("Crate");
    steps(0.5f);
    ASSERT_TRUE(RouteSnake().IsBited());
    // Frames in which no time passes turn nothing by nothing.
    Time::SetScale(0.0f);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        ExpectAFiniteBody();
        ASSERT_TRUE(IsFinite(TransformOf("Box").Rotation()));
    }
    // The scale is static and has to be restored here, or the slide and the release below would
    // run through their frames without getting anywhere.
    Time::SetScale(1.0f);
    headset.state.touching = true;
    headset.state.touchPosition = {0.5f, 0.5f};
    steps(0.1f);
    // A slide of 0.4 is well past the threshold, so the bite is released from a reeled-in state.
    headset.state.touchPosition = {0.5f, 0.9f};
    steps(0.5f);
    headset.state.touching = false;
    Click();
    steps(0.6f);
    EXPECT_FALSE(RouteSnake().IsBited());
    EXPECT_EQ(RouteSnake().Mapper().RouteCount(), 1);
}

// A coarse and a fine frame rate bring out mistakes that depend on the step length, such as an
// animation that overshoots its end in one long frame.
INSTANTIATE_TEST_SUITE_P(FramesASecond, RouteSnakeFrameRateTest, testing::Values(30, 90));

}  // namespace
