/*
 * Projects the two bounding boxes onto three configurable axes every frame, and raises OnOverlap
 * for as long as the shared length passes the threshold on each axis.
 */
#include "gimmicks/judging/AABBCheck.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace QZ::System {

void AABBCheck::Describe(Schema<AABBCheck>& schema) {
    schema.Field("_targetCollider", &AABBCheck::_targetCollider)
        .Field("_thoreshold", &AABBCheck::_thoreshold)
        .Field("_xAxis", &AABBCheck::_xAxis)
        .Field("_yAxis", &AABBCheck::_yAxis)
        .Field("_zAxis", &AABBCheck::_zAxis);
}

void AABBCheck::Start() {
    _collider = GetComponent<Collider>();
}

void AABBCheck::Update() {
    if (_collider && _targetCollider && OverlapCheck()) OnOverlap(*_collider, *_targetCollider);
}

bool AABBCheck::OverlapCheck() const {
    const Bounds own = _collider->GetBounds();
    const Bounds target = _targetCollider->GetBounds();
    return std::ranges::all_of(std::array{_xAxis, _yAxis, _zAxis}, [&](const Vec3& axis) {
        // The min corner gives the lower end only if the axis has no negative component. Lengths
        // also scale with the axis, so the threshold is in world units only for unit axes.
        const float ownMin = Dot(own.min, axis);
        const float ownMax = Dot(own.max, axis);
        const float targetMin = Dot(target.min, axis);
        const float targetMax = Dot(target.max, axis);
        return ownMin <= targetMax && targetMin <= ownMax && IsOverlap(ownMax, ownMin, targetMax, targetMin);
    });
}

bool AABBCheck::IsOverlap(float smax, float smin, float tmax, float tmin) const {
    // The two lengths minus their joint span leave the shared part: 0..2 and 1.5..4 give 2 + 2.5 -
    // 4 = 0.5, which passes a threshold of 0.4.
    const float span = std::max(smax, tmax) - std::min(smin, tmin);
    return (smax - smin) + (tmax - tmin) - span > _thoreshold;
}

}  // namespace QZ::System
