/*
 * Passes animator state changes on to attached handlers. AnimationEventTrigger receives a change
 * and calls Invoke with the state's full-path hash; Invoke runs the handlers listed for that hash
 * and type, then removes the one-time ones. A waiting one-time handler is in two lists, its
 * state's and _oneTimeEventList, and both have to change together.
 */
#include "core/animation/AnimationEventManager.h"

using namespace engine;

namespace QZ::System {

void AnimationEventHandler::operator()() const {
    // A method is bound to a bare pointer to its owner, so it must not be called after the owner's
    // end.
    if (_owner.IsAlive()) (*_call)();
}

bool AnimationEventHandler::operator==(const AnimationEventHandler& other) const {
    // Lambdas compare by their shared call, so a handler made anew from the same lambda does not
    // match; keep the original or a copy to detach it.
    return _method ? _owner == other._owner && _method == other._method : _call == other._call;
}

AnimationEventManager::Handlers& AnimationEventManager::HandlersOf(int hash, AnimationEventType type) {
    return (type == AnimationEventType::Enter ? _enterEventDispatcherDsit : _exitEventDispatcherDist)[hash];
}

void AnimationEventManager::Attach(int hash, AnimationEventType type, const AnimationEventHandler& handler) {
    HandlersOf(hash, type).push_back(handler);
}

void AnimationEventManager::AttachOneTime(int hash, AnimationEventType type, const AnimationEventHandler& handler) {
    _oneTimeEventList.push_back(handler);
    Attach(hash, type, handler);
}

void AnimationEventManager::Detach(int hash, AnimationEventType type, const AnimationEventHandler& handler) {
    Handlers& handlers = HandlersOf(hash, type);
    // Searches from the back: of [A, B, A] the last A goes and [A, B] is left. base() points one
    // past the element found, hence std::prev.
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
}

void AnimationEventManager::DetachOneTime(int hash, AnimationEventType type, const AnimationEventHandler& handler) {
    const auto listed = std::ranges::find(_oneTimeEventList, handler);
    if (listed == _oneTimeEventList.end()) return;
    _oneTimeEventList.erase(listed);
    Detach(hash, type, handler);
}

void AnimationEventManager::Invoke(int hash, AnimationEventType type) {
    // A copy, because a handler may attach or detach. One attached meanwhile has not run, so it is not used up either.
    const Handlers handlers = HandlersOf(hash, type);
    for (const AnimationEventHandler& handler : handlers) handler();
    for (const AnimationEventHandler& handler : handlers) {
        const Handlers& left = HandlersOf(hash, type);
        // A handler may have been detached during the run. Without this test, DetachOneTime could
        // use up its wait for another state, because the one-time list records neither hash nor
        // type.
        if (std::ranges::find(left, handler) != left.end()) DetachOneTime(hash, type, handler);
    }
}

void AnimationEventTrigger::OnStateEnter(const AnimatorStateInfo& state) {
    if (_manager) _manager->Invoke(state.fullPathHash, AnimationEventType::Enter);
}

void AnimationEventTrigger::OnStateExit(const AnimatorStateInfo& state) {
    if (_manager) _manager->Invoke(state.fullPathHash, AnimationEventType::Exit);
}

}  // namespace QZ::System
