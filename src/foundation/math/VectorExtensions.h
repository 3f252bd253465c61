#pragma once

#include "engine/math/Math.h"

namespace Tuvesk::Vuvorire::Extension::Vector3Extension {

inline engine::Vec3 Multiply(const engine::Vec3& a, const engine::Vec3& b) {
    return a * b;
}
inline engine::Vec3 Divide(const engine::Vec3& a, const engine::Vec3& b) {
    return a / b;
}
inline engine::Vec3 Abs(const engine::Vec3& vec) {
    return glm::abs(vec);
}
/// The offset from `position` to `vector`, turned about `axis`. The pivot is not added back: this is no point.
inline engine::Vec3 RotateAround(const engine::Vec3& vector, const engine::Vec3& position, const engine::Vec3& axis,
                                 float angle) {
    return engine::AngleAxis(angle, axis) * (vector - position);
}

}  // namespace Tuvesk::Vuvorire::Extension::Vector3Extension

namespace Vector3Extensions {

inline float GetSqrDistanceXZ(const engine::Vec3& src, const engine::Vec3& target) {
    return engine::SquaredLength({target.x - src.x, 0.0f, target.z - src.z});
}
inline float GetDistanceXZ(const engine::Vec3& src, const engine::Vec3& target) {
    return std::sqrt(GetSqrDistanceXZ(src, target));
}
inline float GetDistanceY(const engine::Vec3& src, const engine::Vec3& target) {
    return std::abs(target.y - src.y);
}
inline float GetSqrDistanceY(const engine::Vec3& src, const engine::Vec3& target) {
    return (target.y - src.y) * (target.y - src.y);
}

}  // namespace Vector3Extensions

namespace QuaternionExtensions {

/// Turns `q` further, about its own axes or the world's.
inline engine::Quat Rotate(const engine::Quat& q, const engine::Quat& add, bool localRotation) {
    return localRotation ? q * add : add * q;
}

}  // namespace QuaternionExtensions
