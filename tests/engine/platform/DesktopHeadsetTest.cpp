#include "engine/platform/DesktopHeadset.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class DesktopHeadsetTest : public WorldTest {
protected:
    DesktopHeadsetTest() {
        Load("[{name: Eye, components: {Camera: , HeadTracker: }}]");
        input.Connect(&desktop);
    }

    void Tap(Control control) {
        desktop.Press(control);
        desktop.Release(control);
    }
    /// Where the aim shows, 0..1 from the view's top left.
    Vec2 Reticle() const { return Camera::Main()->WorldToViewport(input.ControllerRotation() * kForward); }

    DesktopHeadset desktop;
    Headset& input = Headset::Get();
};

TEST_F(DesktopHeadsetTest, TheAimMovesFreelyNearTheMiddleOfAStillView) {
    desktop.MoveMouse({100, -100});
    StepSeconds(1);
    EXPECT_THAT(input.HeadRotation(), IsTurnedLike(kIdentity));
    EXPECT_GT(Reticle().x, 0.55f);
    EXPECT_LT(Reticle().y, 0.4f);
}

TEST_F(DesktopHeadsetTest, TheHandSwingsFarInEveryDirectionWithoutLeavingTheView) {
    for (const Vec2& stroke : {Vec2(90, 0), Vec2(-90, 0), Vec2(0, 90), Vec2(0, -90), Vec2(90, 90), Vec2(-90, -45)}) {
        desktop.FaceForward();
        for (int frame = 0; frame < 20; ++frame) {
            desktop.MoveMouse(stroke);
            Step();
            ASSERT_LT(std::abs(Reticle().x - 0.5f), 0.48f) << stroke.x << ", " << stroke.y << " in frame " << frame;
            ASSERT_LT(std::abs(Reticle().y - 0.5f), 0.48f) << stroke.x << ", " << stroke.y << " in frame " << frame;
        }
        EXPECT_GT(Angle(input.ControllerRotation() * kForward, kForward), 80.0f);
    }
}

TEST_F(DesktopHeadsetTest, LookingTurnsHeadAndHandTogetherAndRecenteringUndoesIt) {
    desktop.Press(Control::Look);
    desktop.MoveMouse({100, 0});
    Step();
    EXPECT_GT((input.HeadRotation() * kForward).x, 0.1f);
    EXPECT_THAT(input.ControllerRotation(), IsTurnedLike(input.HeadRotation()));

    Tap(Control::Recenter);
    Step(2);
    EXPECT_TRUE(input.Recenter().up);
    EXPECT_THAT(input.HeadRotation(), IsTurnedLike(kIdentity));
    EXPECT_THAT(input.ControllerRotation(), IsTurnedLike(kIdentity));
}

TEST_F(DesktopHeadsetTest, ClicksBetweenFramesAreNeitherLostNorMerged) {
    Tap(Control::Click);
    Tap(Control::Click);
    int clicks = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        clicks += input.Click().down;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(input.Click().held);
}

TEST_F(DesktopHeadsetTest, ClicksFromDifferentControlsInNeighbouringFramesStayApart) {
    const std::vector<std::pair<Control, Control>> pairs{
        {Control::PadLeft, Control::PadRight}, {Control::Click, Control::PadLeft}, {Control::PadRight, Control::Click}};
    for (const auto& [first, second] : pairs) {
        Step(3);
        Tap(first);
        Step();
        ASSERT_TRUE(input.Click().down);
        Tap(second);
        int clicks = 0;
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            clicks += input.Click().down;
        }
        EXPECT_EQ(clicks, 1) << static_cast<int>(first) << " then " << static_cast<int>(second);
    }
}

TEST_F(DesktopHeadsetTest, AClickAfterATurnIsInTheMiddleOfThePadAndLiftsTheFinger) {
    Tap(Control::PadLeft);
    Step();
    EXPECT_TRUE(input.Click().down);
    EXPECT_LT(input.TouchPosition().x, 0.25f);

    Step();
    desktop.Press(Control::Click);
    Step();
    EXPECT_TRUE(input.Click().down);
    EXPECT_EQ(input.TouchPosition(), Vec2(0.5f));
    Step();
    EXPECT_TRUE(input.Click().held);
    EXPECT_FALSE(input.Touch().held);

    desktop.ReleaseAll();
    Step();
    EXPECT_TRUE(input.Click().up);
}

TEST_F(DesktopHeadsetTest, OneNotchOfTheWheelTouchesLongEnoughToScroll) {
    desktop.TurnWheel(1);
    StepSeconds(0.35f);
    EXPECT_TRUE(input.Touch().held);
    EXPECT_LT(input.TouchPosition().y, 0.25f);
    StepSeconds(0.2f);
    EXPECT_FALSE(input.Touch().held);
}

TEST(FramePacerTest, TheGameKeepsItsSpeedOnAnyDisplay) {
    for (const int rate : {12, 25, 30, 50, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int draw = 0; draw < 10 * rate; ++draw) frames += pacer.FramesDue(1.0 / rate);
        EXPECT_NEAR(frames, 600, 1) << rate;
        EXPECT_EQ(pacer.HasFallenBehind(), rate <= 30) << rate;
    }
}

TEST(FramePacerTest, JitterNeverDoublesAFrameAndAStallIsNotCaughtUp) {
    FramePacer pacer;
    for (int draw = 0; draw < 3000; ++draw) ASSERT_EQ(pacer.FramesDue(1 / 59.94 + (draw % 2 == 0 ? 0.001 : -0.001)), 1);
    EXPECT_EQ(pacer.FramesDue(5.0), FramePacer::kMostFramesPerDraw);
    EXPECT_EQ(pacer.FramesDue(1 / 60.0), 1);
    EXPECT_FALSE(pacer.HasFallenBehind());
}

}  // namespace
