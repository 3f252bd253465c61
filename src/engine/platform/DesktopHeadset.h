#pragma once

#include <array>
#include <optional>

#include "engine/platform/Headset.h"

namespace engine {

/// A mouse button or a key, by what it does.
enum class Control { Click, Look, PadTop, PadBottom, PadLeft, PadRight, App, Recenter, Back, Leave };

/// The mouse and keyboard as headset and controller. The mouse moves a pointer over a still view, as on a desktop, and
/// the controller aims through it. The view turns only when asked to: with the look button held, or by pushing on past
/// the side of the view, which turns it smoothly after a short resistance.
class DesktopHeadset final : public HeadsetDevice {
public:
    /// How far the view turns for a mouse count while it is being turned.
    static constexpr float kDegreesPerCount = 0.09f;
    /// How near the pointer comes to the view's sides, as a part of the way there: the ring stays whole in view.
    static constexpr float kReach = 0.94f;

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
    void FaceForward() { FaceToward(0.0f); }
    void FaceToward(float yaw) override;
    void TurnView(const Vec2& degrees) override;
    /// Levels the view without turning it aside, and brings the pointer to its middle.
    void Level();

    HeadsetState Poll() override;

    /// Rightward and downward from the middle of the view, as parts of the way to its edge.
    const Vec2& Pointer() const { return _pointer; }
    /// The mouse counts that would move the pointer to `place`, in the same measure.
    Vec2 CountsTo(const Vec2& place) const;

private:
    static constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Leave) + 1;

    struct Button {
        bool isHeld = false;
        int unseenPresses = 0;
        bool isDown = false;  ///< As the game sees it in this frame.
        bool wentDown = false;

        /// A press waits while `mayGoDown` is false.
        void Advance(bool mayGoDown);
    };

    Button& ButtonOf(Control control) { return _buttons[static_cast<std::size_t>(control)]; }
    void TurnHead();
    void FollowAim();
    std::optional<Vec2> Finger();

    bool _isLeftHanded;
    std::array<Button, kControlCount> _buttons;
    // Yaw to the right and pitch downward, in degrees. The yaws are not wrapped, so that they can be compared.
    Vec2 _hand;
    Vec2 _head;
    Vec2 _headGoal;  ///< where the head is easing to
    Vec2 _pointer;
    Vec2 _push;  ///< mouse counts past the sides of the view, fading while the push lets up
    int _wheelDirection = 0;
    float _wheelTouchLeft = 0.0f;  ///< seconds
    bool _wasClicking = false;     ///< as last polled
};

}  // namespace engine
