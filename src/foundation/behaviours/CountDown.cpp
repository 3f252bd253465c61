#include "foundation/behaviours/CountDown.h"

using namespace engine;

namespace TembrikLibrary {

void CountDown::Describe(Schema<CountDown>& schema) {
    schema.Event("_onChangeValueEventHandler", &CountDown::_onChangeValueEventHandler)
        .Event("_onCompleteEventHandler", &CountDown::_onCompleteEventHandler);
}

void CountDown::StartTimer(float beginTime, float targetTime) {
    _isExec = true;
    // A little above the begin time, so that a count down reports that second too.
    _startTime = _nowTime = beginTime + Time::kPhysicsStep;
    _endTime = targetTime;
}

void CountDown::Update() {
    if (!_isExec) return;
    const float previous = std::ceil(_nowTime);
    _nowTime += Sign(_endTime - _startTime) * Time::Delta();
    if (const float second = std::ceil(_nowTime); second != previous)
        _onChangeValueEventHandler(static_cast<int>(second));

    if (_endTime > _startTime ? _nowTime >= _endTime : _nowTime <= _endTime) {
        _isExec = false;
        _onCompleteEventHandler();
    }
}

}  // namespace TembrikLibrary
