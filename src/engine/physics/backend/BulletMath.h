#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace engine::backend {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A position and a rotation, without scale.
struct Pose {
    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    Vec3 operator*(const Vec3& point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }

    /// The same but for the rounding of a trip through the hierarchy.
    bool IsNear(const Pose& other) const {
        constexpr float kDistance = 1e-4f;
        constexpr float kHalfAngle = 1e-5f;
        const Quat turn = rotation * Inverse(other.rotation);
        return SquaredLength(position - other.position) < kDistance * kDistance &&
               SquaredLength(Vec3(turn.x, turn.y, turn.z)) < kHalfAngle * kHalfAngle;
    }

    Vec3 position;
    Quat rotation;
};

inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

/// The axis of the shorter way round, times the angle in radians.
inline Vec3 RotationVector(const Quat& turn) {
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * Sign(turn.w);
    const float sine = Length(axis);
    return sine > 1e-6f ? axis * (2.0f * std::atan2(sine, std::abs(turn.w)) / sine) : axis * 2.0f;
}

}  // namespace engine::backend
