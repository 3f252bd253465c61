#include "snake/input/ControllerSwipe.h"

#include "foundation/input/VRHandController.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::VRHandController;

void ControllerSwipe::Describe(Schema<ControllerSwipe>& schema) {
    schema.Field("_distMin", &ControllerSwipe::_distMin)
        .Event("OnSwipeEventHandler", &ControllerSwipe::OnSwipeEventHandler);
}

void ControllerSwipe::Update() {
    if (!VRHandController::IsTouching()) {
        _pointActiveNum = 0;
        return;
    }
    _pointBuff = {VRHandController::TouchPos(), _pointBuff[0], _pointBuff[1]};
    _pointActiveNum = std::min(_pointActiveNum + 1, _pointBuff.size());
    if (_pointActiveNum < 2) return;

    // The pad may not have a new position in every frame, so a pause of one frame repeats the step before it.
    Vec2 step = _pointBuff[0] - _pointBuff[1];
    if (glm::length(step) < _distMin && _pointActiveNum > 2) step = _pointBuff[1] - _pointBuff[2];
    if (glm::length(step) > _distMin) OnSwipeEventHandler(step);
}
