/*
 * Turns a coverage bitmap into a signed distance field in two passes. WayToEdge first estimates,
 * for each pixel on the shape's rim, where the edge runs, and that point lowers the squared
 * distances of the texels around it. The second pass takes the roots, gives them a sign from the
 * coverage and packs them into bytes.
 */
#include "engine/ui/text/DistanceField.h"

#include <optional>

namespace engine {
namespace {

/// Coverage from 0 to 1, with nothing outside the bitmap.
struct Coverage {
    float operator()(int x, int y) const {
        return x >= 0 && x < columns && y >= 0 && y < rows ? pixels[y * columns + x] / 255.0f : 0.0f;
    }

    std::span<const std::uint8_t> pixels;
    int columns;
    int rows;
};

/// The way from a pixel's centre to the shape's edge, if that passes through the pixel or along its side.
std::optional<Vec2> WayToEdge(const Coverage& at, int x, int y) {
    const float own = at(x, y);
    if (own == 0.0f) return std::nullopt;
    if (own == 1.0f && at(x - 1, y) * at(x + 1, y) * at(x, y - 1) * at(x, y + 1) > 0.0f) return std::nullopt;

    Vec2 outward;
    for (int side = -1; side <= 1; ++side) {
        const float weight = side == 0 ? std::numbers::sqrt2_v<float> : 1.0f;
        outward += weight * Vec2(at(x - 1, y + side) - at(x + 1, y + side), at(x + side, y - 1) - at(x + side, y + 1));
    }
    // Half coverage puts the edge through the centre, so a pixel covered by 0.75 lies a quarter
    // pixel inside it. Without the fixed direction, a pixel with even neighbours would normalise a
    // zero vector.
    return (outward != Vec2() ? glm::normalize(outward) : Vec2(1.0f, 0.0f)) * (own - 0.5f);
}

}  // namespace

DistanceField DistanceField::FromCoverage(std::span<const std::uint8_t> coverage, int columns, int spread) {
    const Coverage at{coverage, columns, static_cast<int>(coverage.size()) / columns};
    DistanceField field{at.columns + 2 * spread, at.rows + 2 * spread};

    // Starting at the square of the spread caps the distances there, which keeps the division
    // below within -1 to 1.
    std::vector<float> squared(field.width * field.height, static_cast<float>(spread * spread));
    const auto spreadFrom = [&](int x, int y, const Vec2& way) {
        for (int dy = -spread; dy <= spread; ++dy) {
            float* row = &squared[(y + spread + dy) * field.width + x + spread];
            for (int dx = -spread; dx <= spread; ++dx) {
                row[dx] = std::min(row[dx], (dx - way.x) * (dx - way.x) + (dy - way.y) * (dy - way.y));
            }
        }
    };
    for (int y = 0; y < at.rows; ++y) {
        for (int x = 0; x < at.columns; ++x) {
            if (const std::optional<Vec2> way = WayToEdge(at, x, y)) spreadFrom(x, y, *way);
        }
    }

    field.texels.reserve(squared.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float inside = Sign(at(x - spread, y - spread) - 0.5f) * std::sqrt(squared[y * field.width + x]);
            // With a spread of 7, 3.5 texels inside gives 191, the edge 128 and the far outside 0.
            field.texels.push_back(static_cast<std::uint8_t>(127.5f * (1.0f + inside / spread) + 0.5f));
        }
    }
    return field;
}

}  // namespace engine
