#pragma once

#include <span>
#include <vector>

#include "engine/assets/Schema.h"

namespace engine {

/// A value over time, through keys. It holds its end values outside them, and is 0 with no keys.
/// Written as a constant, as values spread evenly from time 0 to 1 (`[0, 1, 0]`), or as `{time: value, ...}`.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    enum class Shape {
        Smooth,  ///< Rounds the corners without overshooting. Two keys give a straight line.
        Eased,   ///< Smooth, and starts and ends at rest.
        Cyclic,  ///< Smooth, and runs from its end into its start without a corner.
        Linear,
        Step,
    };

    Curve() = default;
    /// `keys` are in rising order of time.
    explicit Curve(std::span<const Key> keys, Shape shape = Shape::Smooth);
    static Curve Constant(float value);
    /// A straight line between times 0 and 1.
    static Curve Linear(float from, float to);

    float Evaluate(float time) const;
    bool IsEmpty() const { return _points.empty(); }

private:
    struct Point : Key {
        float slope = 0.0f;
    };

    std::vector<Point> _points;
    Shape _shape = Shape::Smooth;
};

template <>
struct Codec<Curve> {
    static void Read(const Node& node, Curve& curve, const References&);
};

}  // namespace engine
