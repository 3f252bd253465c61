/*
 * Scalar, vector and rotation helpers that build on one another, so that degenerate input is
 * caught in a few places. The vector Normalized returns exactly kZero when there is no direction,
 * and AngleAxis and LookRotation compare with that value to choose a fallback. Rotations between
 * directions go through FromToRotation, which the vector Slerp relies on as well.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

// Takes a unit vector. Crossing with kRight would vanish for a direction along x, so kUp takes
// over once |x| reaches 0.9.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return Normalized(Cross(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The denormal floor lets 0 equal 0: a relative tolerance of 0 would fail the strict
    // comparison.
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    // Floor wraps negatives upward: -90 over 360 becomes -90 + 360 = 270. A tiny negative can
    // round to exactly `length`, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, so the result is -20; exactly 180 stays positive.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself within reach prevents overshoot and makes arrival exact. A negative
    // step moves away.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return SquaredLength(a - b) < kTinyLength * kTinyLength;
}

Vec3 Normalized(const Vec3& v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : kZero;
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    // A zero vector has no direction to turn from, so it is blended in a straight line.
    if (Length(from) <= kTinyLength || Length(to) <= kTinyLength || t >= 1.0f) return Lerp(from, to, t);
    // Halfway from (2, 0, 0) to (0, 0, 4) this points 45 degrees between them with length 3.
    return Slerp(kIdentity, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // Both parts carry the same factor |a||b|, so atan2 needs no normalizing, and it stays precise
    // near 0 and 180 where acos would not.
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Normalized(const Quat& q) {
    const float length = glm::length(q);
    return length > kTinyLength ? q / length : kIdentity;
}

Quat AngleAxis(float angle, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kIdentity : glm::angleAxis(angle * kDegToRad, direction);
}

Quat Euler(const Vec3& angles) {
    const Vec3 radians = angles * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

// Undoes Euler by reading the rotated axes: forward is (sin y cos x, -sin x, cos y cos x), so
// `level` is |cos x|. Pitch therefore stays within 90 degrees of level, and Euler(100, 0, 0) comes
// back as the equal rotation (80, 180, 180).
Vec3 EulerAngles(const Quat& q) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(q));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians(std::atan2(-forward.y, level), 0.0f, 0.0f);
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it all yaw.
        radians.y = std::atan2(-right.z, right.x);
    }

    // Rounding must not turn a level 0 into 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0.0f : Repeat(angle * kRadToDeg, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kIdentity;
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // With `up` along `forward` there is no sideways axis to derive, so the shortest turn decides
    // the roll.
    if (x == kZero) return FromToRotation(kForward, z);
    // `up` may lean toward z, so the real up axis is rebuilt as Cross(z, x) to keep the matrix
    // orthogonal.
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Cross(a, b);
    if (Length(axis) > kTinyLength) return AngleAxis(Angle(a, b), axis);
    // Parallel vectors leave no axis: opposite ones take a half turn about any perpendicular,
    // equal ones need no turn.
    return Dot(a, b) < 0.0f ? AngleAxis(180.0f, AnyPerpendicular(a)) : kIdentity;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation, so a negative dot flips `to` for the shorter way round. The
    // weighted sum is shorter than 1 and must be normalized.
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t >= 1.0f ? to : Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle) {
    const float angle = Angle(from, to);
    // The zero test avoids dividing by 0 when `maxAngle` is negative.
    return angle <= maxAngle || angle == 0.0f ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w picks the shorter of the two equivalent turns, which keeps the result within
    // 180.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace engine
