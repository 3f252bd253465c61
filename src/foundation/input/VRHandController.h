#pragma once

#include "engine/platform/Headset.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace Tuvesk::Vuvorire::Utility {

enum class Handedness { Left, Right };

/// The game's view of the motion controller. The getters hold for the whole frame; `Down` and `Up` are its edges.
class VRHandController final : public SingletonMonoBehavior<VRHandController> {
public:
    static void Describe(engine::Schema<VRHandController>& schema);

    static bool ClickButtonDown() { return engine::Headset::Get().Click().down; }
    static bool ClickButtonUp() { return engine::Headset::Get().Click().up; }
    static bool ClickButton() { return engine::Headset::Get().Click().held; }
    static bool AppButtonDown() { return engine::Headset::Get().App().down; }
    static bool AppButtonUp() { return engine::Headset::Get().App().up; }
    static bool AppButton() { return engine::Headset::Get().App().held; }
    static bool TouchDown() { return engine::Headset::Get().Touch().down; }
    static bool TouchUp() { return engine::Headset::Get().Touch().up; }
    static bool IsTouching() { return engine::Headset::Get().Touch().held; }
    /// From (-1, -1) at the pad's bottom left to (1, 1) at its top right.
    static engine::Vec2 TouchPos();
    /// Relative to the player's rig.
    static engine::Quat Orientation() { return engine::Headset::Get().ControllerRotation(); }
    static bool Recentering() { return engine::Headset::Get().Recenter().held; }
    static bool Recentered() { return engine::Headset::Get().Recenter().up; }
    /// From when the click button has been held long enough until its release. This one needs the instance.
    static bool LongClickDown() { return Instance()->_longClickDown; }

    /// The scene's setting. The player's own is `engine::Headset::IsLeftHanded`.
    Handedness GetHandedness() const { return _handedness; }
    void SetHandedness(Handedness handedness) { _handedness = handedness; }

    engine::Signal<> OnTouchDown;
    engine::Signal<> OnTouchUp;
    engine::Signal<> OnClickButtonDown;
    engine::Signal<> OnClickButtonUp;
    engine::Signal<> OnAppButtonDown;
    engine::Signal<> OnAppButtonUp;

private:
    void Update() override;
    void TrackLongClick();

    Handedness _handedness = Handedness::Right;
    float _longClickSpan = 1.0f;  ///< scaled seconds

    float _currentLongClickTime = 0.0f;
    bool _startLongClickDown = false;
    bool _longClickDown = false;
};

}  // namespace Tuvesk::Vuvorire::Utility
