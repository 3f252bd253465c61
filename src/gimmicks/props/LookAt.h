#pragma once

#include <vector>

#include "engine/Engine.h"

namespace QZ {

/// Turns a head toward a target while that is within a cone in front of its body.
class LookAt : public engine::Component {
public:
    static void Describe(engine::Schema<LookAt>& schema);

    /// The main camera when none is set; null when there is neither.
    engine::Transform* Target();
    void ActivateLookAt() { _enable = true; }
    void DeactivateLookAt() { _enable = false; }

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _parent;  ///< its forward is the cone's axis
    float _angle = 20.0f;                    ///< degrees from that axis
    bool _enableAutoStart = false;

    float _limit = 0.0f;  ///< the angle's cosine
    bool _enable = false;
};

/// Switches all the heads on and below its object at once.
class LookAtEventReceiver : public engine::Component {
public:
    static void Describe(engine::Schema<LookAtEventReceiver>& schema);

    void ActivateLookAt() const;
    void DeactivateLookAt() const;

private:
    void OnCreate() override;

    std::vector<engine::Ref<LookAt>> _lookAts;  ///< further ones, from elsewhere
};

}  // namespace QZ
