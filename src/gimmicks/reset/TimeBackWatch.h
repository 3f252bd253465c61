#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Animator;
}

namespace TembrikLibrary {
class MaterialPropertyController;
}

namespace QZ::Gimmick {

class Reseter;

/// Starts the time-back of the `Reseter` beside it when its body hits a child of its sibling "Stopper".
class TimeBackWatch : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<TimeBackWatch>& schema);

    /// Stills and rights the body, and lets the same stopper count again.
    void DoReset();
    /// Fixes the body where it is and fades its glow.
    void GimmickClear();

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Animator> _animator;
    std::string _parameterName;  ///< the trigger fired when a time-back begins
    engine::Ref<TembrikLibrary::MaterialPropertyController> _emissionFader;
    engine::Signal<> _onTimeBackBegin;

    engine::Ref<engine::Transform> _stopperParent;
    engine::Ref<engine::Transform> _stopperTrans;  ///< the one hit last
    engine::Ref<Reseter> _resetter;
};

}  // namespace QZ::Gimmick
