/*
 * Feeds mouse, wheel and key input into a DesktopHeadset and checks what the game then reads from
 * Headset: head and hand rotation, touch and clicks. Input given between steps shows up in the
 * frames that follow, so each test pushes some in, steps, and reads. The aim is judged by where it
 * falls in the camera's view, which needs the loaded Eye object. The tests at the end leave the
 * headset aside and check how FramePacer turns the time between draws into whole game frames.
 */
#include "engine/platform/DesktopHeadset.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class DesktopHeadsetTest : public WorldTest {
protected:
    DesktopHeadsetTest() {
        // The camera is loaded for Reticle, which projects the aim through the main one.
        Load("[{name: Eye, components: {Camera: , HeadTracker: }}]");
        input.Connect(&desktop);
    }

    // Press and release both fall between two frames, so a reader of the current state alone would
    // miss the tap.
    void Tap(Control control) {
        desktop.Press(control);
        desktop.Release(control);
    }
    /// Where the aim shows, 0..1 from the view's top left.
    Vec2 Reticle() const { return Camera::Main()->WorldToViewport(input.ControllerRotation() * kForward); }

    DesktopHeadset desktop;
    Headset& input = Headset::Get();
};

TEST_F(DesktopHeadsetTest, ThePointerReachesTheWholeViewWithoutTurningIt) {
    for (const Vec2& way : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(1, 0), Vec2(0, -1)}) {
        // Starts each direction afresh; the pointer would otherwise begin at the side where the
        // last one ended.
        desktop.FaceForward();
        // Slowly, and on against the side for a while: leaning there turns nothing.
        for (int frame = 0; frame < 300; ++frame) {
            desktop.MoveMouse(way * 5.0f);
            Step();
        }
        EXPECT_THAT(input.HeadRotation(), IsTurnedLike(kIdentity)) << way.x << ", " << way.y;
        // Distance from the middle per axis, where 0.5 is the very edge. The pointer has to stop
        // between 0.46 and 0.49, close to the edge but still in view.
        const Vec2 fromMiddle = glm::abs(Reticle() - 0.5f);
        for (int axis = 0; axis < 2; ++axis) {
            // An axis that was not pushed has no side to reach.
            if (way[axis] == 0.0f) continue;
            EXPECT_GT(fromMiddle[axis], 0.46f) << way.x << ", " << way.y;
            EXPECT_LT(fromMiddle[axis], 0.49f) << way.x << ", " << way.y;
        }
    }
}

TEST_F(DesktopHeadsetTest, PushingOnPastTheSideTurnsTheViewSmoothlyUntilThePushEnds) {
    float yaw = 0.0f;
    // Gives the change of yaw since the previous call and keeps the new value for the next, so
    // calling it once a frame yields the turn per frame.
    const auto turned = [&] {
        const float now = DeltaAngle(0.0f, EulerAngles(input.HeadRotation()).y);
        return std::abs(now - std::exchange(yaw, now));
    };
    // 150 frames of 5 counts bring the pointer to the side slowly enough to turn nothing.
    for (int frame = 0; frame < 150; ++frame) {
        desktop.MoveMouse({5, 0});
        Step();
    }
    Step(20);
    // More counts than one frame of the push below, yet it must not turn the view: what matters is
    // that a push goes on.
    desktop.MoveMouse({55, 0});  // a bump at the side
    Step(20);
    EXPECT_THAT(input.HeadRotation(), IsTurnedLike(kIdentity));

    for (int frame = 0; frame < 60; ++frame) {
        desktop.MoveMouse({40, 0});
        Step();
        // Less than 3 degrees in each of 60 frames also keeps the sum below 180, so the signed yaw
        // checked afterwards cannot wrap round.
        ASSERT_LT(turned(), 3.0f) << "in frame " << frame;
        ASSERT_GT(Reticle().x, 0.9f) << "in frame " << frame;
        ASSERT_LT(Reticle().x, 0.99f) << "in frame " << frame;
    }
    EXPECT_GT(yaw, 45.0f);
    // The turn is about the vertical alone and must not tilt the head.
    EXPECT_THAT(input.HeadRotation() * kUp, IsNear(kUp));

    // Drawing back stops the turn at once, with only the easing to finish.
    desktop.MoveMouse({-40, 0});
    Step(30);
    const float settled = yaw;
    Step(10);
    EXPECT_NEAR(yaw, settled, 0.01f);
    EXPECT_LT(Reticle().x, 0.97f);
}

TEST_F(DesktopHeadsetTest, LookingTurnsHeadAndHandTogetherAndRecenteringLevelsTheViewWithoutTurningIt) {
    desktop.MoveMouse({-100, 50});
    Step(10);
    // From here the mouse moves the head instead of the pointer.
    desktop.Press(Control::Look);
    desktop.MoveMouse({100, 100});
    Step();
    EXPECT_GT((input.HeadRotation() * kForward).x, 0.1f);
    EXPECT_LT((input.HeadRotation() * kForward).y, -0.1f);
    EXPECT_LT(Reticle().x, 0.45f);  // the pointer keeps its place in the view

    Tap(Control::Recenter);
    Step(2);
    // The tap is spread over frames: the press shows in the first step and the release in the
    // second.
    EXPECT_TRUE(input.Recenter().up);
    const Vec3 ahead = input.HeadRotation() * kForward;
    // Recentering takes out the pitch but keeps the yaw, and brings the hand back in line with the
    // head.
    EXPECT_GT(ahead.x, 0.1f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
    EXPECT_THAT(input.ControllerRotation(), IsTurnedLike(input.HeadRotation()));
}

TEST_F(DesktopHeadsetTest, ClicksBetweenFramesAreNeitherLostNorMerged) {
    // Both taps arrive before any frame is stepped, so they have to be queued and played out one
    // after the other.
    Tap(Control::Click);
    Tap(Control::Click);
    int clicks = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        // down is true for one frame per click, so adding it up counts the clicks.
        clicks += input.Click().down;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(input.Click().held);
}

TEST_F(DesktopHeadsetTest, ClicksFromDifferentControlsInNeighbouringFramesStayApart) {
    const std::vector<std::pair<Control, Control>> pairs{
        {Control::PadLeft, Control::PadRight}, {Control::Click, Control::PadLeft}, {Control::PadRight, Control::Click}};
    for (const auto& [first, second] : pairs) {
        // Lets the previous pair play out, so that its release cannot mix with this one.
        Step(3);
        Tap(first);
        Step();
        ASSERT_TRUE(input.Click().down);
        // The first click has only just gone down. Its release must be seen before the second
        // press, or the two controls would look like one long click.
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
    // The finger must be back in the middle, not left where the pad tap before put it.
    EXPECT_EQ(input.TouchPosition(), Vec2(0.5f));
    Step();
    EXPECT_TRUE(input.Click().held);
    // The finger lifts after the first frame although the button is still held down.
    EXPECT_FALSE(input.Touch().held);

    desktop.ReleaseAll();
    Step();
    EXPECT_TRUE(input.Click().up);
}

TEST_F(DesktopHeadsetTest, OneNotchOfTheWheelTouchesLongEnoughToScroll) {
    desktop.TurnWheel(1);
    // A notch touches for about 0.4 seconds: still on at 0.35, gone at 0.55.
    StepSeconds(0.35f);
    EXPECT_TRUE(input.Touch().held);
    EXPECT_LT(input.TouchPosition().y, 0.25f);
    StepSeconds(0.2f);
    EXPECT_FALSE(input.Touch().held);
}

TEST_F(DesktopHeadsetTest, APushAndAWheelNotchLastAsLongInSecondsAtEveryFrameRate) {
    // Filled by the first rate, 60, which the others are then compared with.
    std::optional<float> standardYaw;
    for (const int rate : {60, 30, 90, 144}) {
        SCOPED_TRACE(rate);
        // Set before Restart, so that the new world runs at this rate.
        settings.frameTime = 1.0f / static_cast<float>(rate);
        Restart();
        Load("[{name: Eye, components: {Camera: , HeadTracker: }}]");
        // The restart replaced the world, so the headset is fetched and connected again here
        // instead of going through the fixture's reference.
        Headset& headset = Headset::Get();
        headset.Connect(&desktop);
        desktop.FaceForward();
        // Out to the side at 300 counts a second, then on past it at 2,400 for half a second, then still for a second.
        const auto move = [&](float countsPerSecond, float seconds) {
            // The small margin keeps rounding in the summed time from adding a frame: half a
            // second at 60 is 30 frames.
            for (float time = 0.0f; time < seconds - 1e-4f; time += settings.frameTime) {
                // Counts are shared out by frame time: 2,400 a second is 40 a frame at 60, but 80
                // at 30.
                desktop.MoveMouse({countsPerSecond * settings.frameTime, 0.0f});
                Step();
            }
        };
        move(300.0f, 2.5f);
        move(2400.0f, 0.5f);
        move(0.0f, 1.0f);
        const float yaw = DeltaAngle(0.0f, EulerAngles(headset.HeadRotation()).y);
        if (!standardYaw) standardYaw = yaw;
        EXPECT_GT(yaw, 20.0f);
        EXPECT_NEAR(yaw, *standardYaw, 0.1f * *standardYaw);

        desktop.TurnWheel(1);
        float touched = 0.0f;
        for (int frame = 0; frame < 2 * rate; ++frame) {
            Step();
            if (headset.Touch().held) touched += settings.frameTime;
        }
        // Touch can only end on a frame, so the time may be off by one frame's length.
        EXPECT_NEAR(touched, 0.4f, settings.frameTime + 1e-4f);
    }
}

TEST(FramePacerTest, TheGameKeepsItsSpeedOnAnyDisplay) {
    // The frame comes from the display's rate; a slow driver draws less often than that.
    for (const int display : {0, 20, 60, 144, 240, 500}) {
        const double frameTime = FramePacer::FrameTimeOfDisplay(display);
        const int framesPerSecond = static_cast<int>(std::round(1.0 / frameTime));
        // A display rate of 0 falls back to 60; others are held within 30 to 240, so 20 gives 30
        // and 500 gives 240.
        EXPECT_EQ(framesPerSecond, display == 0 ? 60 : std::clamp(display, 30, 240)) << display;
        for (const int rate : {12, 25, 30, 50, 75, 144}) {
            if (rate > framesPerSecond) continue;
            FramePacer pacer(frameTime);
            int frames = 0;
            for (int draw = 0; draw < 10 * rate; ++draw) frames += pacer.FramesDue(1.0 / rate);
            // Ten seconds of draws must yield ten seconds of frames, however unevenly they fall on
            // the draws.
            EXPECT_NEAR(frames, 10 * framesPerSecond, 1) << display << " " << rate;
            // Behind means drawing at less than 0.6 of the frame rate. At 60 frames the line is 36
            // draws, so 30 is behind and 50 is not; at 240 it is exactly 144, which does not count
            // as behind.
            EXPECT_EQ(pacer.HasFallenBehind(), rate * 60 < framesPerSecond * 36) << display << " " << rate;
        }
    }
}

TEST(FramePacerTest, JitterNeverDoublesAFrameAndAStallIsNotCaughtUp) {
    FramePacer pacer;
    // Draws alternate 1 ms long and short around 1/59.94. Over 3000 draws the surplus against
    // sixtieths adds up to about three frames, and still no draw may yield two.
    for (int draw = 0; draw < 3000; ++draw) ASSERT_EQ(pacer.FramesDue(1 / 59.94 + (draw % 2 == 0 ? 0.001 : -0.001)), 1);
    // A stall gives at most the limit for one draw. The rest of the five seconds is dropped, so
    // the next draw is back to a single frame.
    EXPECT_EQ(pacer.FramesDue(5.0), pacer.MostFramesPerDraw());
    EXPECT_EQ(pacer.FramesDue(1 / 60.0), 1);
    EXPECT_FALSE(pacer.HasFallenBehind());
}

}  // namespace
