/*
 * Finds the animator at the first request and keeps it, then at start lets the subclass register
 * its states before checking each against the graph.
 */
#include "engine/animation/AnimatorAccess.h"

namespace engine {

Animator& AnimatorAccess::GetAnimator() const {
    if (_animator == nullptr) _animator = &RequireComponent<Animator>();
    return *_animator;
}

void AnimatorAccess::Start() {
    InitialiseEventManager();
    for (const StateRecord& state : _states) {
        if (!GetAnimator().HasState(state.Id()))
            ReportError(fmt::format("the graph has no state \"{}\"", state.fullName));
    }
}

}  // namespace engine
