#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The value at `fraction` of the way through `values`, which are spread evenly, joined by lines, and never empty.
template <class T>
T LerpAlong(const std::vector<T>& values, float fraction) {
    const std::size_t last = values.size() - 1;
    const float place = Clamp01(fraction) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return LerpUnclamped(values[before], values[std::min(before + 1, last)], place - static_cast<float>(before));
}

/// The point at `t`, 0..1, of the smooth curve that runs from `from` to `to` between their two neighbours.
template <class T>
T CatmullRom(const T& before, const T& from, const T& to, const T& after, float t) {
    const T square = before * 2.0f - from * 5.0f + to * 4.0f - after;
    const T cube = (from - to) * 3.0f + after - before;
    return from + (to - before + (square + cube * t) * t) * (0.5f * t);
}

}  // namespace engine
