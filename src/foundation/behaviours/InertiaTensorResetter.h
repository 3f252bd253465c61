#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
}

namespace Tuvesk::Vuvorire::Utility {

/// Lines its body's inertia up with the body's own axes, and puts the centre of mass at a child's local position.
class InertiaTensorResetter : public engine::Component {
public:
    static void Describe(engine::Schema<InertiaTensorResetter>& schema);

    engine::Body& Rigidbody() const;

private:
    void Start() override;

    engine::Ref<engine::Transform> _centerOfGravity;
};

}  // namespace Tuvesk::Vuvorire::Utility
