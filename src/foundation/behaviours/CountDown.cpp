/*
 * Moves a clock from a start to an end time, up or down, and signals whole seconds and completion.
 */
#include "foundation/behaviours/CountDown.h"

using namespace engine;

namespace TembrikLibrary {

void CountDown::Describe(Schema<CountDown>& schema) {
    schema.Field("IsExec", &CountDown::IsExec)
        .Field("StartTime", &CountDown::StartTime)
        .Field("EndTime", &CountDown::EndTime)
        .Field("NowTime", &CountDown::NowTime)
        .Event("_onChangeValueEventHandler", &CountDown::_onChangeValueEventHandler)
        .Event("_onCompleteEventHandler", &CountDown::_onCompleteEventHandler);
}

void CountDown::StartTimer(float beginTime, float targetTime) {
    IsExec = true;
    // A little above the begin time, so that a count down reports that second too.
    StartTime = NowTime = beginTime + Time::kPhysicsStep;
    EndTime = targetTime;
}

void CountDown::Update() {
    if (!IsExec) return;
    const float previous = std::ceil(NowTime);
    NowTime += Sign(EndTime - StartTime) * Time::Delta();
    const float second = std::ceil(NowTime);
    // Rounded up, 2.1 counts as 3 and 2.0 as 2. A frame that crosses several seconds reports only
    // the last.
    if (second != previous) _onChangeValueEventHandler(static_cast<int>(second));

    if (EndTime > StartTime ? NowTime >= EndTime : NowTime <= EndTime) {
        // Stops before the signal, so that a handler may call StartTimer again.
        IsExec = false;
        _onCompleteEventHandler();
    }
}

}  // namespace TembrikLibrary
