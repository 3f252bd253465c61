/*
 * Turns five trigger indices from the scene into animator hashes and fires them on bites, flight
 * and arrival. The hashes are worked out once in `OnCreate`, so a later change to the list or an
 * index does not reach them. Bites come in through signals, while the base class calls the flight
 * and arrival steps.
 */
#include "creatures/captives/StagePrincessEroiBehavior.h"

#include "core/placement/Billboard.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;

namespace QZ::Pelmu {

void StagePrincessEroiBehavior::Describe(Schema<StagePrincessEroiBehavior>& schema) {
    schema.Base<CaptiveBehavior>()
        .Field("_animParameterList", &StagePrincessEroiBehavior::_animParameterList)
        .Field("FlyAnimTriggerIndex", &StagePrincessEroiBehavior::_flyAnimTriggerIndex)
        .Field("BittenAnimTriggerIndex", &StagePrincessEroiBehavior::_bittenAnimTriggerIndex)
        .Field("RestraintAnimTriggerIndex", &StagePrincessEroiBehavior::_restraintAnimTriggerIndex)
        .Field("DelightTriggerIndex", &StagePrincessEroiBehavior::_delightTriggerIndex)
        .Field("GoalTriggerIndex", &StagePrincessEroiBehavior::_goalTriggerIndex)
        .Event("OnReleased", &StagePrincessEroiBehavior::OnReleased);
}

void StagePrincessEroiBehavior::OnCreate() {
    CaptiveBehavior::OnCreate();
    _billboard = GetComponentInChildren<Billboard>();

    const auto biteInteraction = GetComponentInChildren<Action::BiteInteraction>();
    biteInteraction->OnBitten.Add(this, &StagePrincessEroiBehavior::OnBittenHandler);
    biteInteraction->OnUnBitten.Add(this, &StagePrincessEroiBehavior::OnUnBittenHandler);

    // The list must be filled before the lookups below, which read names from it. A list given by
    // the scene is kept as it is.
    if (_animParameterList.empty()) UpdateAnimData();
    _flyHash = TriggerHash(_flyAnimTriggerIndex);
    _bittenHash = TriggerHash(_bittenAnimTriggerIndex);
    _restraintHash = TriggerHash(_restraintAnimTriggerIndex);
    _delightHash = TriggerHash(_delightTriggerIndex);
    _goalIdleHash = TriggerHash(_goalTriggerIndex);
}

void StagePrincessEroiBehavior::UpdateAnimData() {
    _animParameterList.clear();
    for (const AnimatorGraph::Parameter& parameter : GetAnimator().Graph().parameters) {
        // Other parameters keep an empty entry so that an index still equals the parameter's
        // position. A float followed by the trigger `Fly` gives {"", "Fly"}: index 1 resolves, and
        // index 0 is reported.
        _animParameterList.push_back(parameter.isTrigger ? parameter.name : std::string());
    }
}

int StagePrincessEroiBehavior::TriggerHash(int index) const {
    // The range is tested before the entry is read; a list of 3 accepts 0 to 2.
    if (index < 0 || index >= std::ssize(_animParameterList) || _animParameterList[index].empty()) {
        ReportError(fmt::format("_animParameterList has no trigger at index {}", index));
        return 0;
    }
    return NameHash(_animParameterList[index]);
}

void StagePrincessEroiBehavior::OnBittenHandler() {
    GetAnimator().SetTrigger(_bittenHash);
    PlaySound(SoundKey::SE_PELMU_GRAB);
}

void StagePrincessEroiBehavior::OnUnBittenHandler() {
    GetAnimator().SetTrigger(_restraintHash);
}

void StagePrincessEroiBehavior::PlayFly() {
    GetAnimator().SetTrigger(_flyHash);
}

// Both triggers are set in one call, as nothing later in this class sets the second.
void StagePrincessEroiBehavior::PlayDelight() {
    GetAnimator().SetTrigger(_delightHash);
    GetAnimator().SetTrigger(_goalIdleHash);
}

}  // namespace QZ::Pelmu
