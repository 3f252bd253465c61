/*
 * Polls an animator's layer so that a routine can wait for one state.
 */
#include "foundation/routines/WaitForAnimation.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

WaitForAnimation::WaitForAnimation(Animator* animator, int layerNo, int animFullPathHash) {
    Initialize(animator, layerNo, animFullPathHash);
}

void WaitForAnimation::Initialize(Animator* animator, int layerNo, int animFullPathHash) {
    _animator = animator;
    _layerNo = layerNo;
    _animFullPathHash = animFullPathHash;
}

// Another state means "not entered yet" before the target has been seen and "already left"
// afterwards, so `_hasChanged` decides. At `normalizedTime` 1.0 one pass is complete.
bool WaitForAnimation::KeepWaiting() {
    const AnimatorStateInfo state = _animator->CurrentState(_layerNo);
    if (state.fullPathHash != _animFullPathHash) return !_hasChanged;
    _hasChanged = true;
    return state.normalizedTime < 1.0f;
}

}  // namespace Tuvesk::Vuvorire::Utility
