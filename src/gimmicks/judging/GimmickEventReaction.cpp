/*
 * Turns a condition reported by subclasses into one begin and one end, with the begin held back by
 * a delay that a lost condition cancels.
 */
#include "gimmicks/judging/GimmickEventReaction.h"

using namespace engine;

namespace QZ::System {

void GimmickEventReaction::Describe(Schema<GimmickEventReaction>& schema) {
    schema.Event("OnCompleteBeginEvent", &GimmickEventReaction::OnCompleteBeginEvent)
        .Event("OnCompleteEndEvent", &GimmickEventReaction::OnCompleteEndEvent)
        .Field("_delay", &GimmickEventReaction::_delay)
        .Field("_isReceiveFailed", &GimmickEventReaction::_isReceiveFailed);
}

// No routine runs on an inactive object, and a puzzle that is complete but never begins cannot be solved again.
void GimmickEventReaction::OnEnable() {
    // A wait that was cut off starts over with the full delay.
    if (_isWait && !_wait.IsRunning()) RestartRoutine(_wait, Wait());
}

void GimmickEventReaction::UpdateCompletion(bool isSatisfied) {
    if (isSatisfied == _isComplete) return;
    if (isSatisfied) {
        _isComplete = _isWait = true;
        RestartRoutine(_wait, Wait());
    } else if (_isReceiveFailed) {
        _isComplete = _isWait = false;
        // Stopped first, or a begin could still follow the end.
        _wait.Stop();
        OnCompleteEnd();
    }
}

Routine GimmickEventReaction::Wait() {
    // A delay of 1 with frames of 0.4 leaves 0.6, 0.2 and -0.2, so the begin comes after three
    // frames.
    for (float left = _delay; left > 0.0f;) {
        left -= Time::Delta();
        co_await NextFrame();
    }
    _isWait = false;
    OnCompleteBegin();
}

}  // namespace QZ::System
