#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace Tuvesk::Vuvorire::Utility {

/// Holds a routine until an animation state has been entered, and then has played through once or been left.
class WaitForAnimation {
public:
    WaitForAnimation(engine::Animator* animator, int layerNo, int animFullPathHash);

    /// Aims it at another state. Whether a state has been seen is not forgotten.
    void Initialize(engine::Animator* animator, int layerNo, int animFullPathHash);
    bool KeepWaiting();

private:
    engine::Ref<engine::Animator> _animator;
    int _layerNo = 0;
    int _animFullPathHash = 0;
    bool _hasChanged = false;
};

}  // namespace Tuvesk::Vuvorire::Utility
