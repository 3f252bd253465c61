/*
 * Turns the headset's button and touch edges into signals and times how long the click button
 * stays down. Update raises the signals before it advances the long-click state, so an
 * OnClickButtonUp handler can still see that the click was a long one.
 */
#include "foundation/input/VRHandController.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void VRHandController::Describe(Schema<VRHandController>& schema) {
    schema.Field("_handedness", &VRHandController::_handedness)
        .Field("_longClickSpan", &VRHandController::_longClickSpan)
        .Event("OnTouchDown", &VRHandController::OnTouchDown)
        .Event("OnTouchUp", &VRHandController::OnTouchUp)
        .Event("OnClickButtonDown", &VRHandController::OnClickButtonDown)
        .Event("OnClickButtonUp", &VRHandController::OnClickButtonUp)
        .Event("OnAppButtonDown", &VRHandController::OnAppButtonDown)
        .Event("OnAppButtonUp", &VRHandController::OnAppButtonUp);
}

Vec2 VRHandController::TouchPos() {
    const Vec2& pad = Headset::Get().TouchPosition();
    // Maps 0..1 to -1..1 and flips y, so (0.25, 0.25) becomes (-0.5, 0.5).
    return {2.0f * pad.x - 1.0f, 1.0f - 2.0f * pad.y};
}

void VRHandController::Update() {
    if (TouchDown()) OnTouchDown();
    if (TouchUp()) OnTouchUp();
    if (ClickButtonDown()) OnClickButtonDown();
    if (ClickButtonUp()) OnClickButtonUp();
    if (AppButtonDown()) OnAppButtonDown();
    if (AppButtonUp()) OnAppButtonUp();
    TrackLongClick();
}

void VRHandController::TrackLongClick() {
    if (ClickButtonDown()) {
        _startLongClickDown = true;
        _currentLongClickTime = 0.0f;
    }
    // Tested after the press, so a press and release within one frame leave no count running.
    if (ClickButtonUp()) _startLongClickDown = _longClickDown = false;
    if (_startLongClickDown && !_longClickDown) {
        _currentLongClickTime += Time::Delta();
        _longClickDown = _currentLongClickTime >= _longClickSpan;
    }
}

}  // namespace Tuvesk::Vuvorire::Utility
