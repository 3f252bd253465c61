/*
 * Builds a table of easing functions at compile time and looks one up by its kind. Most families
 * need only an ease-in: Mirrored derives the ease-out and Joined puts two curves together for the
 * mixed kinds. Get finds a function purely by position, so the table and EasingKind must keep the
 * same order.
 */
#include "foundation/math/EasingList.h"

#include <array>
#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace TembrikLibrary::EasingList {
namespace {

using Curve = float (*)(float);

constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

template <int Exponent>
float PowerIn(float x) {
    float result = x;
    for (int i = 1; i < Exponent; ++i) result *= x;
    return result;
}

float ExpoIn(float x) {
    // The power alone would start at about 0.001 instead of 0.
    return x == 0.0f ? 0.0f : std::exp2(10.0f * (x - 1.0f));
}

float CircIn(float x) {
    // The rate may lie outside 0..1, and the max keeps a negative number out of the root.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x));
}

float SineIn(float x) {
    return 1.0f - std::cos(x * kPi / 2.0f);
}

float SineOut(float x) {
    return std::sin(x * kPi / 2.0f);
}

// The quarter-period shift makes this -1 at x = 0, which is what lets ElasticOut start at 0.
float Wobble(float x, float period) {
    return std::sin((x - period / 4.0f) * 2.0f * kPi / period);
}

template <float Period>
float ElasticIn(float x) {
    return x == 1.0f ? 1.0f : -std::exp2(10.0f * (x - 1.0f)) * Wobble(x - 1.0f, Period);
}

template <float Period>
float ElasticOut(float x) {
    // Without the test, a period of 0.3 would end near 1.0005.
    return x == 1.0f ? 1.0f : std::exp2(-10.0f * x) * Wobble(x, Period) + 1.0f;
}

// Four parabolas that meet at height 1. At x = 1 / 2.75 the first gives 1, and so does the second:
// 0.5 squared plus 0.75.
float BounceOut(float x) {
    constexpr float kSpan = 2.75f;
    const auto arc = [x](float middle, float lowest) { return PowerIn<2>(x * kSpan - middle) + lowest; };
    if (x < 1.0f / kSpan) return arc(0.0f, 0.0f);
    if (x < 2.0f / kSpan) return arc(1.5f, 0.75f);
    if (x < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

template <float Overshoot>
float BackIn(float x) {
    // Runs below zero until x reaches Overshoot / (Overshoot + 1), about 0.63 for kOvershoot.
    return x * x * ((Overshoot + 1.0f) * x - Overshoot);
}

/// Turns an ease-in into its ease-out, and back.
template <Curve Original>
float Mirrored(float x) {
    return 1.0f - Original(1.0f - x);
}

/// One curve over the first half and another over the second.
template <Curve First, Curve Second>
float Joined(float x) {
    // Each half is stretched to a full 0..1 and drawn at half height: a rate of 0.75 gives 0.5 +
    // Second(0.5) / 2.
    return x < 0.5f ? First(2.0f * x) / 2.0f : 0.5f + Second(2.0f * x - 1.0f) / 2.0f;
}

/// The four kinds of one family, in the order of `EasingKind`.
using Family = std::array<Curve, 4>;

template <Curve In, Curve Out = Mirrored<In>, Curve InOut = Joined<In, Out>>
constexpr Family kFamily{Out, In, InOut, Joined<Out, In>};

constexpr std::array kFamilies{
    Family{PowerIn<1>, SineOut, SineIn, PowerIn<2>},
    kFamily<PowerIn<2>>,
    kFamily<ExpoIn>,
    kFamily<PowerIn<3>>,
    kFamily<PowerIn<4>>,
    kFamily<PowerIn<5>>,
    kFamily<CircIn>,
    kFamily<SineIn, SineOut, Joined<SineOut, SineIn>>,  // Its in-out is an out-in on purpose.
    kFamily<ElasticIn<kElasticPeriod>, ElasticOut<kElasticPeriod>,
            Joined<ElasticIn<kElasticInOutPeriod>, ElasticOut<kElasticInOutPeriod>>>,
    kFamily<Mirrored<BounceOut>, BounceOut>,
    kFamily<BackIn<kOvershoot>, Mirrored<BackIn<kOvershoot>>,
            Joined<BackIn<kInOutOvershoot>, Mirrored<BackIn<kInOutOvershoot>>>>,
};

}  // namespace

float Get(float rate, EasingKind kind) {
    constexpr std::size_t kKindsPerFamily = std::tuple_size_v<Family>;
    const auto index = static_cast<std::size_t>(kind);
    // CubicEaseIn is 13, so it takes row 3, column 1. A value past the last row, or a negative
    // one, makes at() throw.
    return kFamilies.at(index / kKindsPerFamily)[index % kKindsPerFamily](rate);
}

}  // namespace TembrikLibrary::EasingList
