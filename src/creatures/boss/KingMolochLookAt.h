#pragma once

#include <vector>

#include "engine/Engine.h"

namespace QZ::AI {

/// Turns the boss's eyes after the player's camera while it lies within a cone about `Forward`; beyond the cone they
/// look at the cone's edge. The point they look at moves smoothly, and starts at the world's origin.
class KingMolochLookAt : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochLookAt>& schema);

    engine::Vec3 EyeCenter() const;
    void LookAt(const engine::Vec3& position);
    const engine::Vec3& CurrentPosition() const { return _currentPos; }

private:
    void OnCreate() override;
    void Update() override;

    std::vector<engine::Ref<engine::Transform>> _eyes;
    float _limitAngle = 30.0f;  ///< degrees either side of `Forward`
    engine::Vec3 Forward{0.0f, 0.0f, 1.0f};
    float _idleOffset = 10.0f;  ///< distance of the look point beyond the cone
    bool _showGizmos = true;
    engine::Ref<engine::Transform> _target;
    engine::Vec3 _right{1.0f, 0.0f, 0.0f};
    engine::Vec3 _currentPos{0.0f};
};

}  // namespace QZ::AI
