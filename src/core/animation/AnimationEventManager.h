#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"

namespace QZ::System {

enum class AnimationEventType { Enter, Exit };

/// Something to call when a state changes, written `{this, &Class::Method}` or `{this, lambda}`. It does nothing once
/// its owner is gone. Two are the same when they name one method of one owner, or when one is a copy of the other.
class AnimationEventHandler {
public:
    template <class Owner, class Callable>
    AnimationEventHandler(Owner* owner, Callable callable) : _owner(engine::LifeOf(*owner)) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            _method = engine::detail::MemberPointer(callable);
            _call = std::make_shared<engine::Callback>(std::bind_front(callable, owner));
        } else {
            _call = std::make_shared<engine::Callback>(std::move(callable));
        }
    }

    void operator()() const;
    bool operator==(const AnimationEventHandler& other) const;

private:
    engine::Life _owner;
    std::optional<engine::detail::MemberPointer> _method;
    std::shared_ptr<engine::Callback> _call;
};

/// Runs a creature's handlers when its animator enters or leaves particular states, named by their full-path hashes.
class AnimationEventManager : public engine::Tracked {
public:
    using Handlers = std::vector<AnimationEventHandler>;

    void Attach(int hash, AnimationEventType type, const AnimationEventHandler& handler);
    /// The handler runs at the next such change only.
    void AttachOneTime(int hash, AnimationEventType type, const AnimationEventHandler& handler);
    void Detach(int hash, AnimationEventType type, const AnimationEventHandler& handler);
    void DetachOneTime(int hash, AnimationEventType type, const AnimationEventHandler& handler);

    /// Runs the handlers in the order attached. One that throws ends the run.
    void Invoke(int hash, AnimationEventType type);

    /// The one-time handlers that are still waiting.
    const Handlers& OneTimeEventList() const { return _oneTimeEventList; }

private:
    Handlers& HandlersOf(int hash, AnimationEventType type);

    std::map<int, Handlers> _enterEventDispatcherDsit;
    std::map<int, Handlers> _exitEventDispatcherDist;
    Handlers _oneTimeEventList;
};

/// Sits on an animator's object and reports its state changes to a manager, once it has been given one.
class AnimationEventTrigger : public engine::Component, public engine::StateBehaviour {
public:
    void SetAnimationEventManager(AnimationEventManager* manager) { _manager = manager; }

private:
    void OnStateEnter(const engine::AnimatorStateInfo& state) override;
    void OnStateExit(const engine::AnimatorStateInfo& state) override;

    engine::Ref<AnimationEventManager> _manager;
};

}  // namespace QZ::System
