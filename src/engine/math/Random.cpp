/*
 * Each draw advances one 64-bit state by a fixed step and scrambles it to 32 bits, and the shapes
 * are built from such draws. The number and order of calls thus decide what later calls return.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64. The standard library's distributions differ between implementations, so they are no use to a replay.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales by the high half of the product: a draw of 2^31 with count 6 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * count) >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2.0f * kPi);
    // Uniform heights cover a sphere evenly, since bands of equal height have equal area.
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

Vec2 RandomStream::InsideUnitCircle() {
    const float turn = Range(0.0f, 2.0f * kPi);
    return Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(Value());
}

Quat RandomStream::Rotation() {
    const Quat heading = LookRotation(OnUnitSphere());
    return heading * AngleAxis(Range(0.0f, 360.0f), kForward);
}

}  // namespace engine
