/*
 * Picks random turns about the up axis and turns measured values into weights, with the triangle
 * built as a trapezoid without a plateau.
 */
#include "foundation/math/Math.h"

#include "engine/scene/World.h"

using namespace engine;

namespace TembrikLibrary::Math {
namespace {

float Rise(float value, float from, float to) {
    // With equal bounds these two tests leave no number for the division by zero width.
    if (value < from) return 0.0f;
    return value >= to ? 1.0f : (value - from) / (to - from);
}

float Reversed(float weight, bool isReverse) {
    return isReverse ? 1.0f - weight : weight;
}

}  // namespace

Quat GetRandomRotationXZ(int divNum) {
    if (divNum <= 0) return kIdentity;
    return AngleAxis(360.0f / divNum * Random().Range(0, divNum), kUp);
}

float Fuzzy::Grade(float value, float x0, float x1, bool isReverse) {
    return Reversed(Rise(value, x0, x1), isReverse);
}

float Fuzzy::Triangle(float value, float x0, float x1, float x2, bool isReverse) {
    return Trapezoid(value, x0, x1, x1, x2, isReverse);
}

float Fuzzy::Trapezoid(float value, float x0, float x1, float x2, float x3, bool isReverse) {
    const bool isFalling = value >= x0 && value > x1 && value > x2;
    // For bounds 0, 2, 6, 8 a value of 7 gives 1 - 0.5. On x2 itself the rising side still
    // answers, with 1.
    return Reversed(isFalling ? 1.0f - Rise(value, x2, x3) : Rise(value, x0, x1), isReverse);
}

}  // namespace TembrikLibrary::Math
