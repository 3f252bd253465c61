/*
 * Paints the particle sprites as opacity masks from formulas, each on first use, and keeps them
 * for later calls. SpriteTexture samples Opacity at every pixel centre, and most shapes there are
 * signed depths that Solid turns into a narrow edge.
 */
#include "engine/particles/ParticleSprites.h"

#include <map>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSize = 128;

/// Opaque where `depth`, the distance into a shape, is positive, with a crisp but smooth edge.
float Solid(float depth) {
    // The sprite is 2 units wide, so a pixel is 2/128. Full opacity comes at a depth of 3/128, one
    // and a half pixels in.
    return Clamp01(depth * kSize / 3.0f);
}

float Circle(Vec2 point, Vec2 center, float radius) {
    return radius - glm::distance(point, center);
}

float Puff(Vec2 point) {
    constexpr std::array<Vec3, 6> kLobes{{{0, 0, 0.6f},
                                          {0.42f, 0.2f, 0.48f},
                                          {-0.08f, 0.5f, 0.42f},
                                          {-0.5f, 0.08f, 0.45f},
                                          {-0.2f, -0.45f, 0.44f},
                                          {0.4f, -0.38f, 0.38f}}};
    float depth = -1.0f;
    // The largest depth wins, which merges the circles into one outline.
    for (const Vec3& lobe : kLobes) depth = std::max(depth, Circle(point, Vec2(lobe), lobe.z));
    return glm::smoothstep(0.0f, 0.12f, depth);
}

/// `point` runs from -1 to 1, with y up.
float Opacity(ParticleSprite sprite, Vec2 point) {
    const float radius = glm::length(point);
    // Mirrors the point into one quarter, so a shape that uses it is symmetric about both axes.
    const Vec2 folded = glm::abs(point);
    switch (sprite) {
        case ParticleSprite::Soft: return 1.0f - glm::smoothstep(0.0f, 1.0f, radius);
        case ParticleSprite::Disc: return Solid(0.95f - radius);
        case ParticleSprite::Puff: return Puff(point);
        case ParticleSprite::Ring: return Solid(0.95f - radius) * glm::smoothstep(0.7f, 0.88f, radius);
        // Four points reach 1 along the axes, while the sides curve inward to about 0.31 on the
        // diagonals.
        case ParticleSprite::Star: return Solid(0.5f * (1.0f - std::pow(folded.x, 0.6f) - std::pow(folded.y, 0.6f)));
        case ParticleSprite::Drop: {
            // A wedge with its tip at y = -0.95, cut off at y = 0.2 inside the circle; min
            // intersects the two and max below joins the result to the circle.
            const float tail = std::min(0.42f * (point.y + 0.95f) - folded.x, 0.2f - point.y);
            return Solid(std::max(Circle(point, {0.0f, 0.4f}, 0.53f), tail));
        }
        case ParticleSprite::Shard:
            // Each term is the depth behind one straight edge, and the smallest of them gives a
            // convex polygon.
            return Solid(std::min({0.5f - 0.9f * point.x - 0.4f * point.y, 0.6f + 0.9f * point.x - 0.3f * point.y,
                                   0.6f + point.y - 0.25f * point.x, 0.8f - point.y, 0.8f - folded.x}));
        // Folding mirrors one arc into a lens, about 0.48 to either side and with tips near y =
        // 0.95 and -0.95.
        case ParticleSprite::Leaf: return Solid(Circle(folded, {-0.7f, 0.0f}, 1.18f));
    }
    return 0.0f;
}

struct PaintedSprites {
    // A map never moves its entries, so references already given out stay valid as sprites are
    // added.
    std::map<ParticleSprite, Texture> textures;
};

}  // namespace

const Texture& SpriteTexture(ParticleSprite sprite) {
    const auto [entry, isNew] = Service<PaintedSprites>().textures.try_emplace(sprite, kSize, kSize, PixelFormat::Alpha,
                                                                               Sampling{.hasMipmaps = true});
    Texture& texture = entry->second;
    if (!isNew) return texture;

    const std::span<std::uint8_t> pixels = texture.EditPixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Takes pixel centres: column 0 is at about -0.992 and column 127 at 0.992. Rows run
            // downward, so y is negated for Opacity.
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f;
            pixels[y * kSize + x] = static_cast<std::uint8_t>(255.0f * Opacity(sprite, {point.x, -point.y}));
        }
    }
    return texture;
}

}  // namespace engine
