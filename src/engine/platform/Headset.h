#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

/// The headset and its controller during one frame. Rotations are relative to the player's rig.
struct HeadsetState {
    Quat head;
    Quat controller;
    bool click = false;
    bool app = false;
    bool back = false;
    bool leave = false;  ///< Asked to leave the game, as Escape asks at a desk.
    bool touching = false;
    Vec2 touchPosition{0.5f, 0.5f};  ///< 0..1 from the pad's top left
    bool recentering = false;
    bool leftHanded = false;
};

/// Whatever stands in for the headset: the mouse, a script or a test.
class HeadsetDevice {
public:
    virtual ~HeadsetDevice() = default;

    /// Called once at the start of each frame.
    virtual HeadsetState Poll() = 0;
    /// Turns the view to a yaw right of the rig's forward, in degrees, where the device can: a mouse can, a player's
    /// own head cannot.
    virtual void FaceToward(float /*yaw*/) {}
    /// Eases the view so many degrees right and up from where it looks now, where the device can.
    virtual void TurnView(const Vec2& /*degrees*/) {}
};

/// A device whose state is simply written by its owner.
class ManualHeadset : public HeadsetDevice {
public:
    HeadsetState Poll() override { return state; }

    HeadsetState state;
};

/// A button in this frame.
struct ButtonState {
    bool held = false;
    bool down = false;  ///< It was pressed in this frame.
    bool up = false;    ///< It was released in this frame.
};

class PoseTracker;

/// The input of the current frame.
class Headset final : public FrameSystem {
public:
    static Headset& Get() { return Service<Headset>(); }

    /// `device` must stay alive for as long as the world is stepped.
    void Connect(HeadsetDevice* device) { _device = device; }
    /// Where the device can turn the view, it faces this way of the world from the next frame on, level, whatever the
    /// rig does until then.
    void FaceToward(const Vec3& direction) { _facing = direction; }
    /// Where the device can turn the view, it eases so many degrees right and up from where it looks now. The last
    /// request of a frame holds.
    void TurnView(const Vec2& degrees) { _turn = degrees; }

    const Quat& HeadRotation() const { return _now.head; }
    const Quat& ControllerRotation() const { return _now.controller; }
    ButtonState Click() const { return Edges(&HeadsetState::click); }
    ButtonState App() const { return Edges(&HeadsetState::app); }
    ButtonState Back() const { return Edges(&HeadsetState::back); }
    ButtonState Leave() const { return Edges(&HeadsetState::leave); }
    ButtonState Touch() const { return Edges(&HeadsetState::touching); }
    /// The recentering gesture, which takes effect in the frame in which it is `up`.
    ButtonState Recenter() const { return Edges(&HeadsetState::recentering); }
    /// Where the pad is touched, or was last: 0..1 from its top left.
    const Vec2& TouchPosition() const { return _now.touchPosition; }
    bool IsLeftHanded() const { return _now.leftHanded; }

    void Run(Phase phase) override;

private:
    friend class PoseTracker;

    ButtonState Edges(bool HeadsetState::*button) const {
        return {_now.*button, _now.*button && !(_before.*button), !(_now.*button) && _before.*button};
    }

    HeadsetDevice* _device = nullptr;
    std::optional<Vec3> _facing;
    std::optional<Vec2> _turn;
    HeadsetState _now;
    HeadsetState _before;
    std::vector<PoseTracker*> _trackers;
};

/// Sets its object's local rotation from the input, before anything else runs in a frame.
class PoseTracker : public Component {
public:
    static constexpr int kActivationOrder = -100;

protected:
    virtual Quat TrackedRotation(const Headset& headset) const = 0;

private:
    friend class Headset;

    void OnEnable() override;
    void OnDisable() override;
    void Follow();
};

/// Turns a camera with the player's head.
class HeadTracker final : public PoseTracker {
    Quat TrackedRotation(const Headset& headset) const override { return headset.HeadRotation(); }
};

/// Turns a hand with the controller.
class HandTracker final : public PoseTracker {
    Quat TrackedRotation(const Headset& headset) const override { return headset.ControllerRotation(); }
};

}  // namespace engine
