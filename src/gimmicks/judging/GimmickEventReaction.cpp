#include "gimmicks/judging/GimmickEventReaction.h"

using namespace engine;

namespace QZ::System {

void GimmickEventReaction::Describe(Schema<GimmickEventReaction>& schema) {
    schema.Event("OnCompleteBeginEvent", &GimmickEventReaction::OnCompleteBeginEvent)
        .Event("OnCompleteEndEvent", &GimmickEventReaction::OnCompleteEndEvent)
        .Field("_delay", &GimmickEventReaction::_delay)
        .Field("_isReceiveFailed", &GimmickEventReaction::_isReceiveFailed);
}

void GimmickEventReaction::OnCompleteEnd() {
    OnCompleteEndEvent();
}

void GimmickEventReaction::UpdateCompletion(bool isSatisfied) {
    if (isSatisfied == _isComplete) return;
    if (isSatisfied) {
        _isComplete = true;
        RestartRoutine(_wait, Wait());
    } else if (_isReceiveFailed) {
        _isComplete = false;
        _wait.Stop();
        OnCompleteEnd();
    }
}

Routine GimmickEventReaction::Wait() {
    for (float left = _delay; left > 0.0f;) {
        left -= Time::Delta();
        co_await NextFrame();
    }
    OnCompleteBegin();
}

}  // namespace QZ::System
