/*
 * Records the state each animator is in and later plays it again from the same point. OnCreate
 * collects the animators once; Save writes hash and time into that list, and Restore reads them
 * back.
 */
#include "foundation/behaviours/AnimRestore.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void AnimRestore::Describe(Schema<AnimRestore>& schema) {
    schema.Operation("Save", &AnimRestore::Save).Operation("Restore", &AnimRestore::Restore);
}

bool AnimRestore::StoreData::IsActive() const {
    return animator && animator->GetObject().IsActive();
}

void AnimRestore::OnCreate() {
    // Inactive ones are collected too, as they may be active by the time of a save.
    for (const Ref<Animator>& animator : GetComponentsInChildren<Animator>(Inactive::Include)) {
        _storeData.push_back({animator});
    }
}

void AnimRestore::Save() {
    // Until their next step, restored animators still report their default states.
    if (!GetObject().IsActive() || _restoredFrame == Time::FrameCount()) return;
    for (StoreData& data : _storeData) {
        if (!data.IsActive()) continue;
        const AnimatorStateInfo state = data.animator->CurrentState();
        data.fullPathHash = state.fullPathHash;
        data.normalizedTime = state.normalizedTime;
    }
}

void AnimRestore::Restore() {
    if (!GetObject().IsActive()) return;
    // Makes Save do nothing for the rest of this frame, which protects the saved states.
    _restoredFrame = Time::FrameCount();
    for (const StoreData& data : _storeData) {
        if (data.IsActive()) data.animator->Play(data.fullPathHash, 0, data.normalizedTime);
    }
}

}  // namespace Tuvesk::Vuvorire::Utility
