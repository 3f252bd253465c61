#pragma once

#include <array>
#include <optional>

#include "engine/platform/Headset.h"

namespace engine {

/// A mouse button or a key, by what it does.
enum class Control { Click, Look, PadTop, PadBottom, PadLeft, PadRight, App, Recenter, Back };

/// The mouse and keyboard as headset and controller. The mouse aims the controller, which moves freely over the middle
/// of the view; nearer the edge it draws the head after it.
class DesktopHeadset final : public HeadsetDevice {
public:
    explicit DesktopHeadset(bool isLeftHanded = false) : _isLeftHanded(isLeftHanded) {}

    /// In the mouse's own counts, rightward and downward.
    void MoveMouse(const Vec2& counts);
    /// Positive away from the player.
    void TurnWheel(int notches);
    /// However short a press is, one frame sees it.
    void Press(Control control);
    void Release(Control control);
    void ReleaseAll();
    /// Turns head and controller straight ahead.
    void FaceForward();

    HeadsetState Poll() override;

private:
    static constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Back) + 1;

    struct Button {
        bool isHeld = false;
        int unseenPresses = 0;
        bool isDown = false;  ///< As the game sees it in this frame.
        bool wentDown = false;

        /// A press waits while `mayGoDown` is false.
        void Advance(bool mayGoDown);
    };

    Button& ButtonOf(Control control) { return _buttons[static_cast<std::size_t>(control)]; }
    void FollowAim();
    /// Covers `part` of the turn that would bring the hand within `reach` of the view's middle.
    void TurnHeadToward(const Vec2& reach, float part);
    std::optional<Vec2> Finger();

    bool _isLeftHanded;
    std::array<Button, kControlCount> _buttons;
    // Yaw to the right and pitch downward, in degrees. The yaws are not wrapped, so that they can be compared.
    Vec2 _aim;
    Vec2 _hand;
    Vec2 _head;
    int _wheelDirection = 0;
    float _wheelTouchLeft = 0.0f;  ///< seconds
    bool _wasClicking = false;     ///< as last polled
};

}  // namespace engine
