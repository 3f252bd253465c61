/*
 * Runs a real window and works it from outside with xdotool, so that keys, mouse and focus take
 * the whole way through X to the Headset. The Tester component plays a list of commands as a
 * routine inside the window's own loop, giving each one time to show its effect. When the list is
 * done it asks the world to quit, which lets Run return and the test end.
 */
#include <cstdlib>

#include "engine/platform/Window.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// Sends real X events to the window, and waits for what each must do to the headset.
class Tester : public Component {
    void Start() override { StartRoutine(Play()); }

    Routine Play() {
        const Headset& input = Headset::Get();
        // Held by reference, so the conditions see the touch as it is in the frame they are asked;
        // a copy would stay at its first value.
        const Vec2& touch = input.TouchPosition();
        // A signed angle: a turn of 350 degrees reads as -10, so left and right can be told apart
        // by sign.
        const auto yaw = [](const Quat& rotation) { return DeltaAngle(0.0f, EulerAngles(rotation).y); };
        const auto isLifted = [&] { return !input.Touch().held; };
        // The order matters, as each step starts from the state the last one left: the first gives
        // the window the focus, keys pressed are released by the next step, and the button held by
        // "mousedown 1" is what the change of focus must let go.
        const std::vector<std::pair<std::string, std::function<bool()>>> steps{
            {"search --sync --name Controls windowfocus --sync mousemove 320 200 key r",
             [&] { return input.Recenter().up; }},
            {"keydown w", [&] { return input.Touch().held && touch.y < 0.25f; }},
            {"keyup w", isLifted},
            {"keydown s", [&] { return input.Touch().held && touch.y > 0.75f; }},
            {"keyup s", isLifted},
            {"click 4", [&] { return input.Touch().held && touch.y < 0.25f; }},
            {"click 5", [&] { return input.Touch().held && touch.y > 0.75f; }},
            {"key a", [&] { return input.Click().down && touch.x < 0.25f; }},
            {"key d", [&] { return input.Click().down && touch.x > 0.75f; }},
            {"key r", [&] { return input.Recenter().up; }},
            {"mousemove_relative 100 0",
             [&] { return yaw(input.ControllerRotation()) > 5 && yaw(input.HeadRotation()) == 0; }},
            {"mousedown 3 sleep 0.1 mousemove_relative -- -100 0 sleep 0.1 mouseup 3",
             [&] { return yaw(input.HeadRotation()) < -5; }},
            {"mousedown 1", [&] { return input.Click().held; }},
            // Giving the focus to the root window must let go of what was held.
            {"search --maxdepth 0 --name '' windowfocus", [&] { return !input.Click().held; }},
            // The first click only takes the mouse back.
            {"mouseup 1 search --name Controls windowfocus --sync click 1 sleep 0.1 mousedown 1",
             [&] { return input.Click().held; }},
        };

        constexpr int kPatience = 600;  // frames
        for (const auto& [command, hasHappened] : steps) {
            EXPECT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
            int frames = 0;
            // At least one frame passes before the first look, so the window can take in the
            // events. Running out of patience leaves frames at exactly 600, which fails the check
            // below. The checks do not stop the routine, so the quit request is reached even after
            // a failure.
            do {
                co_await NextFrame();
            } while (!hasHappened() && ++frames < kPatience);
            EXPECT_LT(frames, kPatience) << command;
        }
        World::Current().RequestQuit();
    }
};

using WindowTest = WorldTest;

TEST_F(WindowTest, EveryControlReachesTheHeadset) {
    Window window("Controls", false);
    Headset::Get().Connect(&window.GetHeadset());
    Object::Create("Tester").AddComponent<Tester>();
    window.Run(*world);
}

}  // namespace
