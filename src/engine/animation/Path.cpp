/*
 * Measures a curve once in short chords, then finds points on it by distance. Build fills a table
 * of running lengths; PointAt searches it and turns the chord it finds back into a place for
 * Interpolate.
 */
#include "engine/animation/Path.h"

#include "engine/math/Interpolation.h"

namespace engine {

void Path::Build(std::span<const Vec3> points, int resolution) {
    _points.assign(points.begin(), points.end());
    _resolution = std::max(resolution, 1);
    _distances.assign(1, 0.0f);
    if (points.size() < 2) return;

    const int chordCount = (static_cast<int>(points.size()) - 1) * _resolution;
    Vec3 previous = points.front();
    for (int chord = 1; chord <= chordCount; ++chord) {
        const Vec3 point = Interpolate(static_cast<float>(chord) / static_cast<float>(_resolution));
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 Path::PointAt(float fraction) const {
    if (_points.empty()) return kZero;
    const float distance = Clamp01(fraction) * Length();
    // The first entry strictly beyond the distance ends a chord of non-zero length, so InverseLerp
    // has a range to divide by. At fraction 1, or with a single point, there is none.
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) return _points.back();

    const auto before = std::prev(after);
    // Halfway along the chord after entry 12, at resolution 10, this is 12.5 and the place is
    // 1.25.
    const float chords = static_cast<float>(before - _distances.begin()) + InverseLerp(*before, *after, distance);
    return Interpolate(chords / static_cast<float>(_resolution));
}

Vec3 Path::Interpolate(float place) const {
    const std::size_t last = _points.size() - 1;
    // The last point belongs to the stretch before it: with three points, place 2 gives index 1
    // and t = 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), last - 1);
    const float t = place - static_cast<float>(index);

    // Beyond each end stands its neighbour's mirror image, so that the curve leaves and arrives straight.
    const Vec3& from = _points[index];
    const Vec3& to = _points[index + 1];
    const Vec3 before = index > 0 ? _points[index - 1] : 2.0f * from - to;
    const Vec3 after = index + 1 < last ? _points[index + 2] : 2.0f * to - from;
    return CatmullRom(before, from, to, after, t);
}

}  // namespace engine
