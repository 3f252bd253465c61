#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
}

namespace QZ::System {

/// Reports every frame in which its collider's box and another's overlap deeply enough on all three axes.
class AABBCheck : public engine::Component {
public:
    static void Describe(engine::Schema<AABBCheck>& schema);

    bool OverlapCheck() const;

    /// Its own collider, and the target.
    engine::Signal<engine::Collider&, engine::Collider&> OnOverlap;

private:
    void Start() override;
    void Update() override;
    bool IsOverlap(float smax, float smin, float tmax, float tmin) const;

    engine::Ref<engine::Collider> _targetCollider;
    float _thoreshold = 0.4f;  ///< the shared length to exceed
    engine::Vec3 _xAxis = engine::kRight;
    engine::Vec3 _yAxis = engine::kUp;
    engine::Vec3 _zAxis = engine::kForward;

    engine::Ref<engine::Collider> _collider;
};

}  // namespace QZ::System
