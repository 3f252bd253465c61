/*
 * Packs distance fields into a texture page, row by row from left to right, and finds them again
 * by key. Glyph and Ring look up their key and, on a miss, make the field and hand it to Add,
 * which copies it in at the cursor. When the page is full, BeginPage swaps in a new one and
 * forgets all shapes, so a Shape belongs with the Page read right after it was got.
 */
#include "engine/ui/ShapeAtlas.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 1;
constexpr int kRingRadius = 48;  ///< texels
constexpr int kRingMargin = 16;
constexpr float kRingWidthSteps = 96.0f;
constexpr std::uint64_t kRingKeys = 1ull << 63;

DistanceField MakeRing(float width) {
    constexpr int kHalf = kRingRadius + kRingMargin;
    constexpr float kReach = static_cast<float>(kHalf) / kRingRadius;
    DistanceField field{.width = 2 * kHalf, .height = 2 * kHalf, .bounds = {Vec2(-kReach), Vec2(kReach)}};
    for (int y = -kHalf; y < kHalf; ++y) {
        for (int x = -kHalf; x < kHalf; ++x) {
            const float depth = kRingRadius - glm::length(Vec2(x, y) + 0.5f);
            // The nearer of the ring's two edges decides. With width 0.25 the band is 12 texels
            // deep, so a depth of 10 lies 2 inside and is stored as 143.
            const float inside = width >= 1.0f ? depth : std::min(depth, width * kRingRadius - depth);
            field.texels.push_back(static_cast<std::uint8_t>(255.0f * Clamp01(0.5f + 0.5f * inside / kRingMargin)));
        }
    }
    return field;
}

}  // namespace

ShapeAtlas::Shape ShapeAtlas::Glyph(GlyphId id, float thickening) {
    const auto bias = static_cast<std::uint8_t>(thickening * Fonts::kLevelsPerEm);
    const std::uint64_t key = std::uint64_t{bias} << 32 | std::uint64_t{id.face} << 16 | id.index;
    const auto found = _shapes.find(key);
    return found != _shapes.end() ? found->second : Add(key, Service<Fonts>().Render(id), bias);
}

ShapeAtlas::Shape ShapeAtlas::Ring(float width) {
    // Rounding up to 96ths limits how many rings are kept and gives any width above 0 at least one
    // step: 0.101 becomes 10/96.
    const float steps = std::ceil(Clamp01(width) * kRingWidthSteps);
    const std::uint64_t key = kRingKeys | static_cast<std::uint64_t>(steps);
    const auto found = _shapes.find(key);
    return found != _shapes.end() ? found->second : Add(key, MakeRing(steps / kRingWidthSteps), 0);
}

ShapeAtlas::Shape ShapeAtlas::Add(std::uint64_t key, const DistanceField& field, int bias) {
    if (_cursor.x + field.width > kPageSize) {
        _cursor = {0, _cursor.y + _rowHeight + kGap};
        _rowHeight = 0;
    }
    if (_page == nullptr || _cursor.y + field.height > kPageSize) BeginPage();

    const std::span<std::uint8_t> pixels = _page->EditPixels();
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int level = field.texels[y * field.width + x];
            // Raising the levels moves the outline outward. Texels at 0 stay 0, or the whole
            // margin would get a faint fill; 250 with a bias of 10 stops at 255.
            pixels[(_cursor.y + y) * kPageSize + _cursor.x + x] = level == 0 ? 0 : std::min(level + bias, 255);
        }
    }

    constexpr float kTexel = 1.0f / kPageSize;
    // The bottom of the bounds takes the field's last row, so its first row is drawn at the top.
    const Rect uv{Vec2(_cursor.x, _cursor.y + field.height) * kTexel,
                  Vec2(_cursor.x + field.width, _cursor.y) * kTexel};
    _cursor.x += field.width + kGap;
    _rowHeight = std::max(_rowHeight, field.height);
    return _shapes[key] = {field.bounds, uv};
}

void ShapeAtlas::BeginPage() {
    _shown = _page = std::make_shared<Texture>(kPageSize, kPageSize, PixelFormat::Alpha);
    _shapes.clear();
    _cursor = {0, 0};
    _rowHeight = 0;
}

}  // namespace engine
