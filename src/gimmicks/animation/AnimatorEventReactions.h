#pragma once

#include "engine/animation/Animator.h"
#include "gimmicks/judging/GimmickEventReceiver.h"

/// Makes a `Reaction` hold a bool parameter of an animator on while it is complete.
template <class Reaction>
class AnimatorEventReaction : public Reaction {
public:
    static void Describe(engine::Schema<AnimatorEventReaction>& schema) {
        schema.template Base<Reaction>()
            .Field("_animator", &AnimatorEventReaction::_animator)
            .Field("_triggerName", &AnimatorEventReaction::_triggerName)
            .Operation("DoReset", &AnimatorEventReaction::DoReset);
    }

    /// Makes it as complete as it was at its start, and leaves the animator alone.
    void DoReset() { this->SetComplete(_isBaseComplete); }

private:
    void Start() override {
        Reaction::Start();
        _isBaseComplete = this->IsComplete();
    }

    void OnCompleteBegin() override {
        Reaction::OnCompleteBegin();
        if (_animator) _animator->SetBool(_triggerName, true);
    }

    void OnCompleteEnd() override {
        Reaction::OnCompleteEnd();
        if (_animator) _animator->SetBool(_triggerName, false);
    }

    engine::Ref<engine::Animator> _animator;
    std::string _triggerName;

    bool _isBaseComplete = false;
};

class AnimatorEventChecker final : public AnimatorEventReaction<QZ::System::GimmickEventChecker> {};
class AnimatorEventReceiver final : public AnimatorEventReaction<QZ::System::GimmickEventReceiver> {};
