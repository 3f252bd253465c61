#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is +x right, +y up, +z forward. Angles are degrees. `a * b` applies `b` first.
// No function here gives NaN for finite input, however degenerate, and interpolation factors are clamped to 0..1.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< The identity by default. Its constructor takes (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

/// Unlike `std::clamp`, accepts bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1.0f ? to : LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the bounds, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Equal but for rounding: within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);

inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
inline float SquaredLength(const Vec3& v) {
    return Dot(v, v);
}
inline float Length(const Vec3& v) {
    return std::sqrt(SquaredLength(v));
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}
inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x + v.y + v.z);
}
inline bool IsFinite(const Quat& q) {
    return std::isfinite(q.x + q.y + q.z + q.w);
}
/// Within 0.00001 of each other.
bool Approximately(const Vec3& a, const Vec3& b);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& v);
Vec3 ClampLength(const Vec3& v, float maxLength);
Vec3 Project(const Vec3& v, const Vec3& onto);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// Interpolates direction and length apart.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
/// 0..180; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// The identity for a zero quaternion.
Quat Normalized(const Quat& q);
inline Quat Inverse(const Quat& q) {
    return glm::conjugate(q);
}
Quat AngleAxis(float angle, const Vec3& axis);
/// Turns about z, then x, then y.
Quat Euler(const Vec3& angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each in [0, 360).
Vec3 EulerAngles(const Quat& q);
/// Takes +z to `forward`, with +y as near to `up` as can be. The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle);
/// 0..180.
float Angle(const Quat& a, const Quat& b);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
