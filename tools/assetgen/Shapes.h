#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace assetgen {

struct Corner {
    engine::Vec3 position;
    engine::Color color;
    engine::Vec3 normal;
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Its front is where `Cross(b - a, c - a)` points.
using Face = std::array<Corner, 3>;
using Faces = std::vector<Face>;

/// A shape that recipes can name. It gives positions and colours; the rest is worked out afterwards.
struct Shape {
    std::string_view name;
    std::vector<std::string_view> keys;
    Faces (*make)(const engine::Node& part, const engine::Color& color);
};

std::span<const Shape> Shapes();

}  // namespace assetgen
