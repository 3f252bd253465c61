/*
 * Checks how tweens move values over time and how curves and paths turn a time or a fraction into
 * a value. A tween is created on a target, does nothing until the next step, and is then advanced
 * once a frame until it writes its end value and calls its completion. Most tests count frames at
 * sixty a second to pin down the frame on which something happens. The path and curve tests need
 * no stepping; they evaluate the result directly.
 */
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using TweenTest = WorldTest;
using CurveTest = WorldTest;

TEST_F(TweenTest, EasesOutAndEndsOnTheExactValueInTheLastFrame) {
    Transform& box = Object::Create("Box").GetTransform();
    int completions = 0;
    TweenPosition(box, {0.3f, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Step(30);
    // Halfway through, the default ease has covered three quarters of the way: 1 - 0.5 * 0.5 =
    // 0.75, and 0.75 * 0.3 = 0.225.
    EXPECT_NEAR(box.Position().x, 0.225f, 1e-4f);
    // Frame 59 of 60 must not complete yet. Frame 60 has to land on the target itself, hence the
    // exact comparison, and later frames must not complete it again.
    Step(29);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(box.Position().x, 0.3f);
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StepsInOrderOfCreationAndNeverInsideTheStartingCall) {
    Object& owner = Object::Create("Owner");
    std::vector<int> calls;
    TweenValue(owner, 0, 1, 0.0f, [&](float) { calls.push_back(1); }).OnComplete([&] {
        // Created during a step, from the completion of the first tween, so it has to wait for the
        // following step. Its negative length, like a length of zero, finishes on the first frame
        // it gets.
        TweenValue(owner, 0, 1, -1.0f, [&](float) { calls.push_back(3); });
    });
    TweenValue(owner, 0, 1, 0.0f, [&](float) { calls.push_back(2); });
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(TweenTest, TweensOfOneTargetRunSideBySideThroughASceneLoad) {
    WriteContent("scenes/Next.yaml", "[{name: Elsewhere}]");
    Object& box = Object::Create("Box");
    // Without this the box would go with the old scene, and its tweens with it.
    Scenes::Get().KeepAcrossLoads(box);
    std::vector<std::string> completed;
    TweenHeight(box.GetTransform(), 2.0f, 1.0f).OnComplete([&] { completed.emplace_back("rise"); });
    TweenColor(box, Color(1, 1, 1, 1), Color(1, 0, 0, 0), 0.5f, [](const Color&) {}).OnComplete([&] {
        completed.emplace_back("fade");
    });
    // Both height tweens write the same coordinate. This one ends at -2 after half a second,
    // together with the fade, which was created earlier and so completes first. The rise runs on
    // and ends at 2.
    TweenHeight(box.GetTransform(), -2.0f, 0.5f).OnComplete([&] { completed.emplace_back("sink"); });
    Step(10);
    Scenes::Get().Load("Next");
    StepSeconds(1.1f);
    ASSERT_TRUE(Find("Elsewhere").IsActive());
    EXPECT_THAT(completed, ElementsAre("fade", "sink", "rise")) << "none cancelled another, and the load ended none";
    EXPECT_EQ(box.GetTransform().Position().y, 2.0f) << "the later-ending tween has the last word";
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget) {
    Object& box = Object::Create("Box");
    const Tween tween = TweenScale(box.GetTransform(), kZero, 0.5f).OnComplete([] { FAIL(); });
    box.Destroy();
    StepSeconds(1.0f);
    // The handle outlives the box and can still be asked.
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, AFailingCompletionIsReportedWithItsTargetsPath) {
    TweenScale(Object::Create("Lid").GetTransform(), kZero, 0.0f).OnComplete([] { throw std::runtime_error("stuck"); });
    // The zero-length tween fails on the first step. The second step shows that the completion is
    // not tried again, as just one error is expected.
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("/Lid: stuck")));
}

TEST_F(TweenTest, OnlyARealTimeTweenMovesWhileTheGameIsPaused) {
    Transform& box = Object::Create("Box").GetTransform();
    Time::SetScale(0.0f);
    TweenHeight(box, 5.0f, 0.1f);
    TweenScale(box, kOne * 2.0f, 0.1f).InRealTime();
    // Twice the length of the tweens, so the height would have arrived if scaled time had reached
    // it.
    StepSeconds(0.2f);
    EXPECT_THAT(box.Position(), IsNear(kZero));
    EXPECT_THAT(box.LocalScale(), IsNear(kOne * 2.0f));
}

TEST_F(TweenTest, AnglesGoTheFullWayAndRotationsTheShortest) {
    Transform& spun = Object::Create("Spun").GetTransform();
    Transform& turned = Object::Create("Turned").GetTransform();
    TweenLocalEulerAngles(spun, {0, 300, 0}, 1.0f).SetEase(Ease::Linear);
    TweenRotation(turned, Euler(0, 300, 0), 1.0f).SetEase(Ease::Linear);
    // Half of the time has passed. The angle tween counts from 0 to 300 and is at 150, while the
    // rotation tween takes the 60 degrees the other way round and is at -30.
    Step(30);
    EXPECT_THAT(spun.Rotation(), IsTurnedLike(Euler(0, 150, 0)));
    EXPECT_THAT(turned.Rotation(), IsTurnedLike(Euler(0, -30, 0)));
}

TEST(PathTest, IsTravelledAtAnEvenSpeedAndSurvivesCoincidingPoints) {
    Path path;
    path.Build(std::array<Vec3, 3>{{{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}});
    // The whole path is 10 long, so a fraction of 0.2 is a distance of 2, right on the middle
    // point. Giving each section an equal share would put that point at 0.5.
    EXPECT_THAT(path.PointAt(0.2f), IsNear({2, 0, 0}));
    EXPECT_THAT(path.PointAt(0.5f), IsNear({5, 0, 0}, 0.05f));
    EXPECT_EQ(path.PointAt(1.0f), Vec3(10, 0, 0));

    // Three equal points make a path of length zero, which must yield the point and not a division
    // by that length.
    path.Build(std::array{kUp, kUp, kUp});
    EXPECT_EQ(path.PointAt(0.5f), kUp);
}

TEST_F(CurveTest, EveryWrittenFormPassesThroughItsKeysWithoutOvershoot) {
    // Values in a list are spread evenly from 0 to 1, so [0, 1, 1, 0] has keys at thirds and 0.5
    // lies between two equal ones, where a smooth curve must stay at 1. Times outside the keys
    // take the nearest end value. At 4.5 the linear form is halfway from 8 to 0, and the step form
    // holds 1 until the next key.
    const struct {
        std::string_view text;
        float time;
        float value;
    } cases[] = {{"3", 9, 3},
                 {"[0, 2]", 0.25f, 0.5f},
                 {"[0, 2]", -1, 0},
                 {"[0, 1, 1, 0]", 0.5f, 1},
                 {"{0: 0, 4: 8, 5: 0}", 4, 8},
                 {"{0: 0, 4: 8, 5: 0, shape: Linear}", 4.5f, 4},
                 {"{0: 1, 1: 5, shape: Step}", 0.99f, 1}};
    for (const auto& [text, time, value] : cases) {
        EXPECT_NEAR(ReadValue<Curve>(Node::Parse(text, "curve")).Evaluate(time), value, 1e-5f) << text;
    }
    // Keys out of order are refused, not sorted.
    EXPECT_THROW(ReadValue<Curve>(Node::Parse("{1: 0, 0: 1}", "curve")), ContentError);
}

}  // namespace
