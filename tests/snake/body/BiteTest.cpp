/*
 * Plays whole bites on a live snake, from the click through the reach and the hold to the let-go,
 * and checks how the neck moves, strains, tears and recovers. The tests drive the hand with Swing,
 * Reel and headset.state, let time pass in steps and wait for a NeckStatus before they judge.
 * Swings add up, so a test that needs the hand back swings by the opposite angles. Loops over
 * cases call RestartGame before Begin, and change the frame time before both, so that no case
 * inherits the scene of the last.
 */
#include <optional>

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "snake/body/IJointBreakReceiver.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ;

namespace {

/// Notes what it can read of a bite while being told that it broke.
class BreakWitness : public Component, public IJointBreakReceiver {
public:
    int breaks = 0;
    // Starts as true, so the test also fails if the notice never comes.
    bool wasStillBitten = true;
    Vec3 stretch;
    Quat endRotation;

private:
    void OnJointBreakEvent() override {
        // A cast to a reference throws std::bad_cast on a controller of another type, rather than
        // handing on a null pointer.
        auto& snake = dynamic_cast<SnakeControllerMain&>(*SnakeControllerBase::GetSnakeController());
        Vec3 point;
        snake.GetStrechParameter(point, stretch);
        endRotation = snake.GetJointController().GetSplineEndTransform().Rotation();
        // Expected to be false already, although the stretch and the end of the spline can still
        // be read at this moment.
        wasStillBitten = snake.IsBited();
        ++breaks;
    }
};

struct Reach {
    float distance;
    bool isLeftHanded;
};

class BiteTest : public LiveSnakeTest {
protected:
    void BeginWithCrate(float distance) {
        // The distance runs to the near side and the centre lies 0.75 beyond it: 5 gives z 5.75.
        // Doubled braces come out of fmt as single ones.
        Begin(fmt::format("- {{template: templates/items/crate, position: [0, 0.75, {}]}}", distance + 0.75f));
    }
    // The box is 1.5 deep, so its near face is exactly at the given distance. Being kinematic, the
    // post does not give way to a pull.
    void BeginWithPost(float distance) {
        Begin(fmt::format(R"(
- name: Post
  position: [0, 1.5, {}]
  components: {{BoxCollider: {{size: 1.5}}, Body: {{isKinematic: true}}, BiteInteraction: }}
)",
                          distance + 0.75f));
    }

    Vec3 Crate() { return TransformOf("Crate").Position(); }
    Vec3 Head() { return Snake().GetHeadTransform()->Position(); }
    Vec3 BittenPoint() { return Snake().GetJointController().GetSplineEndTransform().Position(); }

    /// The sharpest turn from one displayed bone to the next, in degrees.
    float SharpestBend() {
        // Compares the Right axes of neighbouring bones, so a roll about that axis does not count
        // as a bend. With fewer than two bones the result is 0.
        const SnakeSkeleton bones = SnakeSkeleton::Collect(TransformOf("Display"));
        float sharpest = 0.0f;
        for (int i = 1; i < bones.BodyCount(); ++i) {
            sharpest = std::max(sharpest, Angle(bones.body[i - 1]->Right(), bones.body[i]->Right()));
        }
        return sharpest;
    }
};

class BiteAtReachTest : public BiteTest, public testing::WithParamInterface<Reach> {
protected:
    // Set in the constructor, so the hand is chosen before the test body begins its scene.
    BiteAtReachTest() { headset.state.leftHanded = GetParam().isLeftHanded; }
};

INSTANTIATE_TEST_SUITE_P(, BiteAtReachTest,
                         testing::Values(Reach{5, false}, Reach{5, true}, Reach{12, false}, Reach{22.5f, false},
                                         Reach{22.5f, true}),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // distance is rounded to lose the point of 22.5. The hand keeps two
                             // cases of one distance apart.
                             return fmt::format("{}{:.0f}", info.param.isLeftHanded ? "Left" : "Right",
                                                info.param.distance);
                         });

TEST_P(BiteAtReachTest, DragsLiftsReelsAndDropsACrate) {
    const float distance = GetParam().distance;
    BeginWithCrate(distance);
    EXPECT_EQ(Head().x < 0.0f, GetParam().isLeftHanded);
    ASSERT_TRUE(Bite("Crate"));
    // Passed to the swings below, so the neck is judged while it moves and not just at the end.
    const auto staysSmooth = [&] {
        EXPECT_LT(Distance(Head(), BittenPoint()), 0.75f);
        EXPECT_LT(SharpestBend(), 50.0f);  // the chest's right angle, over a few bones
    };

    StepSeconds(0.5f);
    const float start = Crate().x;
    Swing(30, 0, 1.0f, staysSmooth);
    StepSeconds(1.0f);
    // A turn of 30 degrees carries a point 12 away about 6 to the side, so a quarter of the
    // distance, here 3, leaves room for the crate to lag behind.
    EXPECT_GT(Crate().x - start, 0.25f * distance);
    // Still low, so the crate was dragged along and not lifted; the raise of 35 degrees comes
    // next.
    EXPECT_LT(Crate().y, 1.5f);

    Swing(0, 35, 1.0f, staysSmooth);
    StepSeconds(3.0f);
    EXPECT_GT(Crate().y, 2.0f);
    // After three seconds of hanging, one more step may move the head by no more than 0.005: the
    // load has to come to rest, not tremble.
    const Vec3 held = Head();
    Step();
    EXPECT_THAT(Head(), IsNear(held, 0.005f));

    Reel(-1);
    // Takes back the first swing while reeling in, so the crate ends up ahead again and its z
    // alone tells how near it came.
    Swing(-30, 0, 7.0f, staysSmooth);
    EXPECT_NEAR(Crate().z, 4.5f, 2.0f);
    Reel(1);
    Swing(0, 0, 9.0f, staysSmooth);
    // Reeling out stops at about 25 from the rig, however long it goes on.
    EXPECT_NEAR(Distance(BittenPoint(), TransformOf("Rig").Position()), 25.0f, 2.5f);
    Reel(0);

    ASSERT_TRUE(LetGo());
    StepSeconds(4.0f);
    // 0.75 is the height at which the crate began, so it lies on the ground again.
    EXPECT_NEAR(Crate().y, 0.75f, 0.05f);
}

TEST_P(BiteAtReachTest, ASwingStrainsAFixedTargetFullyAndReelingTearsLoose) {
    BeginWithPost(GetParam().distance);
    ASSERT_TRUE(Bite("Post"));
    // The hand stays still for a second, and the stretch has to remain well below the 100 that
    // each swing reaches later.
    Swing(0, 0, 1.0f, [&] { EXPECT_LT(Stretch(), 65.0f); });

    for (const Vec2& swing : {Vec2(50, 0), Vec2(-50, 0), Vec2(0, 50)}) {
        Swing(swing.x, swing.y, 0.5f);
        StepSeconds(0.5f);
        Vec3 point, stretch;
        ASSERT_TRUE(Snake().GetStrechParameter(point, stretch, &TransformOf("Post")));
        // Compares squares, which spares the root: a stretch of at least 100.
        EXPECT_GE(SquaredLength(stretch), 100.0f * 100.0f);
        // The stretch points against the swing, hence the minus. A dot product above 0.25 means
        // the two lie within about 75 degrees of each other.
        EXPECT_GT(Dot(Normalized(-stretch), Normalized(Vec3(swing, 0.0f))), 0.25f);
        // Asked about a transform that is not the bitten one, the call must refuse.
        EXPECT_FALSE(Snake().GetStrechParameter(point, stretch, &TransformOf("Ground")));
        // Brings the hand back, so the next direction starts from the middle too.
        Swing(-swing.x, -swing.y, 0.5f);
    }

    int breaks = 0;
    Snake().OnBreak.Add([&] { ++breaks; });
    Reel(-1);
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle, 3.0f));
    // One tear must be announced once, not again while the neck returns.
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(Snake().CanReaction());
}

TEST_F(BiteTest, ReelingTearsLooseFromJointedFrozenAndBodilessTargets) {
    // Three ways of being immovable: held by a joint, with a frozen position, or without a body at
    // all.
    for (const std::string_view parts : {"Body: , FixedJoint: ,", "Body: {freezePosition: xyz},", ""}) {
        SCOPED_TRACE(parts);
        RestartGame();
        Begin(fmt::format("- {{name: Knob, position: [0, 2, 10], components: {{{} BoxCollider: , BiteInteraction: }}}}",
                          parts));
        ASSERT_TRUE(Bite("Knob"));
        Swing(30, 0, 1.0f);
        // The swing alone must not tear it loose, so the break that follows is due to the reeling.
        ASSERT_EQ(Neck(), NeckStatus::Bite);
        Reel(-1);
        EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle, 3.0f));
        // Stops the reeling, which would otherwise go on into the next round's bite.
        Reel(0);
        EXPECT_THAT(TransformOf("Knob").Position(), IsNear({0, 2, 10}, 0.05f));
    }
}

TEST_F(BiteTest, FiftyBitesLeaveItAsGoodAsNew) {
    BeginWithPost(12);
    // One fixed pull as a yardstick, taken on the new snake and again after the fifty bites. The
    // stretch has to be read before the let-go, since it is 0 afterwards.
    const auto strain = [&] {
        EXPECT_TRUE(Bite("Post"));
        Swing(15, 0, 0.3f);
        StepSeconds(1.0f);
        const float stretch = Stretch();
        EXPECT_TRUE(LetGo());
        return stretch;
    };
    const float fresh = strain();

    for (int bite = 0; bite < 50; ++bite) {
        SCOPED_TRACE(bite);
        ASSERT_TRUE(Bite("Post"));
        // Goes through -1, 0 and 1 in turn: bite 0 reels in, bite 1 not at all, bite 2 reels out.
        Reel(static_cast<float>(bite % 3 - 1));
        Swing(Random().Range(-50.0f, 50.0f), Random().Range(-10.0f, 50.0f), 0.6f);
        Reel(0);
        // The swing may already have torn the neck loose, and a click would then start a new bite
        // instead of ending one.
        if (Snake().IsBited()) Click();
        ASSERT_TRUE(StepUntilNeck(NeckStatus::Idle));
    }

    EXPECT_NEAR(strain(), fresh, 1.0f);
    // Joints left behind by earlier bites would add up here.
    EXPECT_EQ(Find("BitePoint").GetComponents<Joint>().size(), 1u);
}

TEST_F(BiteTest, TheBittenBodyCanReadTheBiteWhileItHearsOfTheBreak) {
    BeginWithPost(8);
    const auto& witness = Find("Post").AddComponent<BreakWitness>();
    ASSERT_TRUE(Bite("Post"));
    Swing(30, 0, 0.5f);
    // Taken before the break, as the value that the witness has to read during it.
    const Quat endRotation = Snake().GetJointController().GetSplineEndTransform().Rotation();

    Snake().GetAnimeController().ReceiveTap();
    Step();

    EXPECT_EQ(witness.breaks, 1);
    EXPECT_FALSE(witness.wasStillBitten);
    EXPECT_GT(Length(witness.stretch), 30.0f);
    EXPECT_THAT(witness.endRotation, IsTurnedLike(endRotation));
    // Once the notice has gone out the stretch is cleared, so the witness could read it only
    // during the call.
    EXPECT_EQ(Stretch(), 0.0f);
}

TEST_F(BiteTest, ATargetThatVanishesEndsTheBite) {
    // Loses the target both on the way to it and in the jaws, each time by destroying it and by
    // switching it off.
    for (const NeckStatus when : {NeckStatus::Extend, NeckStatus::Bite}) {
        for (const bool isDestroyed : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(when), isDestroyed ? "destroyed" : "switched off"));
            RestartGame();
            Begin(R"(
- {template: templates/items/crate, position: [0, 0.75, 15]}
- {name: Spare, template: templates/items/crate, position: [6, 0.75, 8]}
)");
            int finishes = 0;
            Snake().OnFinishAction.Add([&] { ++finishes; });
            Aim("Crate");
            Click();
            ASSERT_TRUE(StepUntilNeck(when));
            isDestroyed ? Find("Crate").Destroy() : Find("Crate").SetActive(false);

            ASSERT_TRUE(StepUntilNeck(NeckStatus::Idle));
            // However the target went, the action finishes exactly once.
            EXPECT_EQ(finishes, 1);
            ASSERT_TRUE(Bite("Spare"));
            Step(10);
            // Spare is about 9 away from where the crate was, so a head still drawn to the old
            // place fails this.
            EXPECT_LT(Distance(Head(), TransformOf("Spare").Position()), 2.0f);
        }
    }
}

TEST_F(BiteTest, ALetGoForcedAsTheJawsCloseLeavesNothingHeld) {
    BeginWithCrate(8);
    // The finish comes from a listener, in the midst of the bite's own events, rather than between
    // two steps as in other tests.
    Bus().PlayerTransformDispatcher.PositionAndRotation.Add([&] { Snake().ForceFinishAction(); });
    Aim("Crate");
    Click();
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle));
    EXPECT_EQ(Snake().GetJointController().GetBiteJoint(), nullptr);
    EXPECT_TRUE(Snake().CanReaction());
}

TEST_F(BiteTest, NoJumbleOfClicksAndInterruptionsLeavesItStuck) {
    Begin(R"(
- {template: templates/items/crate, position: [0, 0.75, 12]}
- {name: Post, position: [-8, 2, 8], components: {BoxCollider: , Body: {isKinematic: true}, BiteInteraction: }}
- {name: Eel, position: [8, 2, 8], components: {BoxCollider: , PretendingBiteInteraction: }}
- {name: Here, template: templates/travel/move-point}
- {name: There, template: templates/travel/move-point, position: [0, 0, -8]}
)");
    System::Player& player = *System::Player::GetPlayer();
    // Holds the click for a single step and does not wait for what it does, so the next deed can
    // cut into it.
    const auto clickOn = [&](const char* name) {
        Aim(name);
        headset.state.click = true;
        Step();
        headset.state.click = false;
    };
    const auto forceMove = [&](const char* name, Action::PerformType type) {
        Snake().CurrentSnakeActionController()->ForcePerformAction(Get<Action::IInteraction>(name), type);
    };
    // The order matters: a round begins with one of the first four entries, the clicks that can
    // start an action. A new deed that merely disturbs belongs after them.
    const std::pair<const char*, Callback> deeds[] = {
        {"crate", [&] { clickOn("Crate"); }},
        {"post", [&] { clickOn("Post"); }},
        {"eel", [&] { clickOn("Eel"); }},
        {"travel", [&] { clickOn(TransformOf("Rig").Position().z < -4.0f ? "Here/Gem" : "There/Gem"); }},
        {"finish", [&] { Snake().ForceFinishAction(); }},
        {"idle", [&] { Snake().ForceIdle(); }},
        {"tear", [&] { Snake().GetJointController().ForceJointBreak(); }},
        {"return", [&] { forceMove("Here", Action::PerformType::ForceReturn); }},
        {"fade", [&] { player.StartFade(0.1f, true); }},
        {"hand", [&] { headset.state.leftHanded = !headset.state.leftHanded; }},
        {"hide", [&] { Find("Crate").SetActive(!Find("Crate").IsActive()); }},
    };

    for (int round = 0; round < 100; ++round) {
        std::string story;
        for (int i = 0; i < 5; ++i) {
            // The upper bound is exclusive, otherwise std::size(deeds) could pick an entry past
            // the end.
            const auto& [name, deed] = deeds[Random().Range(0, i == 0 ? 4 : static_cast<int>(std::size(deeds)))];
            // Draws below zero become no pause, so about a third of the deeds follow the last one
            // at once.
            const int pause = std::max(Random().Range(-10, 25), 0);
            story += fmt::format("{} +{} ", name, pause);
            deed();
            Step(pause);
        }
        // Puts the deeds and pauses of the round into the failure message, without which a random
        // failure could hardly be retraced.
        SCOPED_TRACE(story);
        Snake().ForceFinishAction();
        ASSERT_TRUE(
            StepUntil([&] { return Neck() == NeckStatus::Idle && Snake().CanReaction() && !player.IsFadeExec(); }));
        Step(3);  // The skin follows the animator a frame behind.
        ASSERT_EQ(Snake().GetJointController().GetBiteJoint(), nullptr);
        ASSERT_TRUE(Find("Reticle").IsActive());
        ASSERT_LT(Distance(Head(), TransformOf("Rig").Position()), 5.0f);
        // Undoes "hide" and any dragging, so the next round finds its target. The hand in use and
        // the place of the rig carry over on purpose of variety.
        Find("Crate").SetActive(true);
        TransformOf("Crate").SetPosition({0, 0.75f, 12});
    }
}

TEST_F(BiteTest, ASecondClickCallsOffAReach) {
    BeginWithCrate(20);
    Aim("Crate");
    Click();
    // At a distance of 20 the neck is still on its way after the click, so the let-go below meets
    // a reach and not a bite.
    ASSERT_EQ(Neck(), NeckStatus::Extend);
    EXPECT_TRUE(LetGo());
    EXPECT_TRUE(Bite("Crate"));
}

TEST_F(BiteTest, OnlyAFreeBodyGetsTheDropGuide) {
    Begin(R"(
- name: Holder
  components: {FixedJoint: {connectedBody: Crate}}
  children: [{template: templates/items/crate, position: [0, 2, 9]}]
)");
    ASSERT_TRUE(Bite("Crate"));
    Step(5);
    EXPECT_FALSE(Find("DropGuide").IsActive());

    // Frees the crate during the bite; the guide has to appear without a new one.
    Get<Joint>("Holder").DestroyComponent();
    Step(2);
    EXPECT_TRUE(Find("DropGuide").IsActive());
    EXPECT_THAT(TransformOf("DropGuide").Position(), IsNear(Crate() - kUp));
}

TEST_F(BiteTest, AChangeOfHandWaitsForTheBiteToEnd) {
    BeginWithCrate(8);
    ASSERT_TRUE(Bite("Crate"));
    headset.state.leftHanded = true;
    Step(5);
    // A positive x is the right-hand side, kept as long as the bite lasts although the setting has
    // changed.
    EXPECT_GT(TransformOf("Snake").LocalPosition().x, 0.0f);
    ASSERT_TRUE(LetGo());
    EXPECT_LT(TransformOf("Snake").LocalPosition().x, 0.0f);
}

TEST_F(BiteTest, AMoveReachesForItsPointAndArrivesAtRest) {
    Begin("- {template: templates/travel/move-point, position: [0, 0, 12]}");
    const Vec3 gem = TransformOf("Gem").Position();
    ASSERT_TRUE(Bite("Gem"));
    Step(2);
    EXPECT_LT(Distance(Head(), gem), 0.75f);

    // The point is at z 12, so the rig has all but arrived; the neck must be at rest by then,
    // without a further click.
    ASSERT_TRUE(StepUntil([&] { return TransformOf("Rig").Position().z > 11.0f; }));
    EXPECT_EQ(Neck(), NeckStatus::Idle);
    EXPECT_EQ(Snake().GetJointController().GetBiteJoint(), nullptr);
}

TEST_F(BiteTest, ItEasesBackBesideAViewThatTurnedDuringTheBite) {
    BeginWithCrate(8);
    ASSERT_TRUE(Bite("Crate"));
    Swing(50, 20, 0.5f);
    // Turns the view to where the hand points, so the place the neck returns to has moved during
    // the bite.
    headset.state.head = headset.state.controller;
    ASSERT_TRUE(LetGo());

    Vec3 head = Head();
    Swing(0, 0, 1.0f, [&] {
        EXPECT_THAT(Head(), IsNear(head, 0.25f));
        // Moves the reference along, so 0.25 limits each step and not the whole way back.
        head = Head();
    });
    EXPECT_NEAR(TransformOf("Yaw").EulerAngles().y, 50.0f, 0.1f);
}

// Pointing down, the neck follows the hand slowly, and as slowly in seconds at any frame rate. Counted in frames, it
// turned three times as fast at 90 frames a second as at 30.
TEST_F(BiteTest, TheNeckFollowsADownturnedHandAsFastAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 90}) {
        // Has to be set before RestartGame, so that the new game runs at this rate from its start.
        settings.frameTime = 1.0f / static_cast<float>(framesPerSecond);
        RestartGame();
        BeginWithCrate(5);
        ASSERT_TRUE(Bite("Crate"));
        StepSeconds(0.5f);
        const Transform& rod = Snake().GetJointController().GetTransform();
        const Vec3 before = rod.Forward();
        // Turns the hand by 40 degrees in one go. After 0.2 seconds the rod should have covered
        // half of it, whether that took 6, 12 or 18 frames.
        headset.state.controller = AngleAxis(40.0f, kUp) * headset.state.controller;
        StepSeconds(0.2f);
        EXPECT_NEAR(Angle(before, rod.Forward()), 20.0f, 2.5f) << framesPerSecond << " frames a second";
    }
}

// A bite pulls on a watcher as hard at any frame rate. The rod leapt from its aim at the shot to the hand's in the
// first frame of the bite; where that frame and the shot fell to the same physics step, the chain took the leap at once
// and tore the watcher's tie. At 144 frames a second a frame holds one step or none, so the click is put off by up to
// twelve frames (five steps) to meet every way the two fall together.
TEST_F(BiteTest, ABitePullsAsHardAtAnyFrameRate) {
    std::optional<float> pullAt60;
    for (const int framesPerSecond : {60, 90, 144}) {
        for (int lead = 0; lead < 12; ++lead) {
            SCOPED_TRACE(fmt::format("{} frames a second, {} frames late", framesPerSecond, lead));
            settings.frameTime = 1.0f / static_cast<float>(framesPerSecond);
            RestartGame();
            Begin(
                "- {name: Lookout, template: templates/creatures/watcher, position: [13, 0, 16], rotation: [0, 225, "
                "0]}");
            Aim("Watcher");
            Step(lead);
            ASSERT_TRUE(Bite("Watcher"));
            StepSeconds(0.5f);
            // A torn tie would disappear, and the stretch would then say nothing about the pull.
            // Inactive objects are included in the search, so being switched off does not count as
            // torn.
            ASSERT_NE(FindObject("Tie", Inactive::Include), nullptr);
            // The first case, 60 frames a second without delay, sets the measure for the other 35.
            if (!pullAt60) pullAt60 = Stretch();
            EXPECT_NEAR(Stretch(), *pullAt60, 0.5f);
        }
    }
}

}  // namespace
