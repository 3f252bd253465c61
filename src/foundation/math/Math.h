#pragma once

#include "engine/math/Math.h"

namespace TembrikLibrary::Math {

inline bool IsNearlyEqual(float a, float b) {
    return engine::Approximately(a, b);
}

/// One of `divNum` evenly spaced turns about the up axis, at random.
engine::Quat GetRandomRotationXZ(int divNum);

/// Turn a measured value into a weight from 0 to 1; `isReverse` gives 1 minus that. Equal bounds make a step, with 1
/// on the bound itself.
namespace Fuzzy {

/// Rises from `x0` to `x1`.
float Grade(float value, float x0, float x1, bool isReverse = false);
/// Rises from `x0` to `x1` and falls to `x2`.
float Triangle(float value, float x0, float x1, float x2, bool isReverse = false);
/// Rises from `x0` to `x1`, holds until `x2` and falls to `x3`.
float Trapezoid(float value, float x0, float x1, float x2, float x3, bool isReverse = false);

}  // namespace Fuzzy

}  // namespace TembrikLibrary::Math
