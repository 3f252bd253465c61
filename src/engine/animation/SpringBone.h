#pragma once

#include "engine/Engine.h"

namespace engine {

/// Lets a loose part, such as a leaf or an ear, trail behind its parent's motion and swing back. It turns its own
/// object, on top of any animation. Disabling it puts the part back at rest.
class SpringBone final : public Component {
public:
    static constexpr int kActivationOrder = -10;

    static void Describe(Schema<SpringBone>& schema);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    Vec3 _tip = kUp;            ///< The free end, in its own space.
    float _stiffness = 120.0f;  ///< per second squared
    float _damping = 8.0f;      ///< per second
    float _maxAngle = 50.0f;

    Quat _rest;
    Quat _written;  ///< Any other local rotation found on the object is a new rest pose.
    Vec3 _tipPosition;
    Vec3 _tipVelocity;
};

}  // namespace engine
