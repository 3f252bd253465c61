/*
 * Works out a slope for each key once, when the curve is made, so that evaluating needs only a
 * binary search for the two keys around a time and a cubic between them. Reading accepts a single
 * number or a set of keys with an optional shape.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Keys.h"
#include "engine/assets/Codecs.h"

namespace engine {
namespace {

// Two keys at the same time give 0 here instead of a division by zero.
float Chord(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

/// The harmonic mean is never steep enough to overshoot either neighbour.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the product is not
    // above 0, so the curve runs level through the key.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

}  // namespace

Curve::Curve(std::span<const Key> keys, Shape shape) : _shape(shape) {
    for (const Key& key : keys) _points.push_back({key});
    if (keys.size() < 2) return;

    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        _points[i].slope = SlopeBetween(Chord(keys[i - 1], keys[i]), Chord(keys[i], keys[i + 1]));
    }
    const float first = Chord(keys[0], keys[1]);
    const float last = Chord(keys[keys.size() - 2], keys.back());
    // `Eased` takes neither branch and so keeps slopes of 0 at its ends. `Linear` and `Step`
    // ignore slopes.
    if (shape == Shape::Smooth) {
        _points.front().slope = first;
        _points.back().slope = last;
    } else if (shape == Shape::Cyclic) {
        _points.front().slope = _points.back().slope = SlopeBetween(last, first);
    }
}

Curve Curve::Constant(float value) {
    return Curve(std::array{Key{0.0f, value}});
}

Curve Curve::Linear(float from, float to) {
    return Curve(std::array{Key{0.0f, from}, Key{1.0f, to}}, Shape::Linear);
}

float Curve::Evaluate(float time) const {
    if (_points.empty()) return 0.0f;
    // Finds the first key strictly after `time`. Of two keys at one time the later therefore wins,
    // and `span` below is above 0.
    const auto next = std::ranges::upper_bound(_points, time, {}, &Point::time);
    if (next == _points.begin()) return next->value;
    const Point& from = *std::prev(next);
    if (next == _points.end() || _shape == Shape::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    const float straight = from.value + rise * t;
    if (_shape == Shape::Linear) return straight;
    // The added term is 0 at both keys, so the curve meets them exactly. From 0 to 1 over a span
    // of 1 with level ends, t = 0.25 gives 0.25 - 0.09375 = 0.15625.
    return straight + t * (1.0f - t) * ((from.slope * span - rise) * (1.0f - t) - (next->slope * span - rise) * t);
}

void Codec<Curve>::Read(const Node& node, Curve& curve, const References&) {
    if (node.IsScalar()) {
        curve = Curve::Constant(node.Float());
        return;
    }
    std::vector<Curve::Key> keys;
    for (const WrittenKey& key : ReadKeys(node, 1.0f)) keys.push_back({key.time, key.value->Float()});

    Curve::Shape shape = Curve::Shape::Smooth;
    if (node.IsMap()) {
        RequireOnlyOptions(node, {"shape"});
        ReadOptional(node, "shape", shape);
    }
    curve = Curve(keys, shape);
}

}  // namespace engine
