#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {

/// Base of a typed front for one graph, so that game code need not spell state and parameter names. It sits on the
/// animator's object, and reports at its start any registered state that the graph lacks.
class AnimatorAccess : public Component {
public:
    struct StateRecord {
        std::string_view fullName;  ///< "Layer.State", a literal.
        int layer = 0;
        std::string_view motionName;
        float motionLength = 0.0f;  ///< seconds
        float speed = 1.0f;

        int Id() const { return NameHash(fullName); }
    };

    Animator& GetAnimator() const;
    /// Filled when the component starts.
    std::span<const StateRecord> States() const { return _states; }

protected:
    /// Where a subclass registers its states with `AddState`.
    virtual void InitialiseEventManager() {}

    void AddState(const StateRecord& state) { _states.push_back(state); }
    bool IsCurrent(int stateId, int layer = 0) const {
        return GetAnimator().CurrentState(layer).fullPathHash == stateId;
    }

private:
    void Start() final;

    mutable Ref<Animator> _animator;
    std::vector<StateRecord> _states;
};

}  // namespace engine
