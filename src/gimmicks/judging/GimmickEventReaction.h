#pragma once

#include "engine/Engine.h"

namespace QZ::System {

/// Base of what is complete while all that it watches is satisfied, and says when that begins and ends.
class GimmickEventReaction : public engine::Component {
public:
    static void Describe(engine::Schema<GimmickEventReaction>& schema);

    /// Already true while the delay runs.
    bool IsComplete() const { return _isComplete; }

    engine::Signal<> OnCompleteBeginEvent;
    /// Comes without a begin when completion is lost during the delay.
    engine::Signal<> OnCompleteEndEvent;

protected:
    virtual void OnCompleteBegin() { OnCompleteBeginEvent(); }
    virtual void OnCompleteEnd() { OnCompleteEndEvent(); }

    void UpdateCompletion(bool isSatisfied);
    /// Raises nothing.
    void SetComplete(bool isComplete) { _isComplete = isComplete; }

private:
    void OnEnable() override;
    engine::Routine Wait();

    float _delay = 0.0f;           ///< seconds from completion to its begin
    bool _isReceiveFailed = true;  ///< without it completion is final, and `OnCompleteEnd` never runs

    engine::Routine _wait;
    bool _isComplete = false;
    bool _isWait = false;  ///< complete, and not yet begun
};

}  // namespace QZ::System
