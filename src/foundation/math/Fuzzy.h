#pragma once

#include <algorithm>

/// Membership functions for the controller poser. Beyond their last point the triangle and trapezoid turn negative.
namespace Tuvesk::Vuvorire::Utility::Fuzzy {

constexpr float Grade(float value, float x0, float x1) {
    if (value <= x0) return 0.0f;
    return value >= x1 ? 1.0f : (value - x0) / (x1 - x0);
}
constexpr float ReverseGrade(float value, float x0, float x1) {
    return 1.0f - Grade(value, x0, x1);
}
constexpr float Trapezoid(float value, float x0, float x1, float x2, float x3) {
    if (value <= x0 || value <= x2) return Grade(value, x0, x1);
    return x3 != x2 ? (x3 - value) / (x3 - x2) : 0.0f;
}
constexpr float Triangle(float value, float x0, float x1, float x2) {
    return Trapezoid(value, x0, x1, x1, x2);
}
constexpr float And(float a, float b) {
    return std::min(a, b);
}
constexpr float Or(float a, float b) {
    return std::max(a, b);
}
constexpr float Not(float a) {
    return 1.0f - a;
}

}  // namespace Tuvesk::Vuvorire::Utility::Fuzzy
