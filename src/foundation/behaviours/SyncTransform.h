#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
}

namespace Tuvesk::Vuvorire::Utility {

/// Copies a target's pose after every frame; through its body, if its object has one.
class SyncTransform : public engine::Component {
public:
    static void Describe(engine::Schema<SyncTransform>& schema);

    engine::Ref<engine::Transform> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::Transform> target) { _target = target; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> _target;

    engine::Ref<engine::Body> _rigid;
};

}  // namespace Tuvesk::Vuvorire::Utility
