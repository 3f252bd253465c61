/*
 * Paints an image and tells which of its points stop the pointer. A sprite with a texture is drawn
 * as nine slices; otherwise a plate is built from the rounded shapes of the shared `ShapeAtlas`,
 * with shadow, fill and outline painted in that order. Hit testing repeats the same geometry on
 * the CPU, through `Middle` for pictures and `FittedRadius` for plates, so a change to either
 * affects both painting and hits.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ShapeAtlas.h"

namespace engine {
namespace {

// Upside down on purpose: the bottom of a rectangle, its `min`, gets v = 1 and the top gets v = 0.
constexpr Rect kWholeTexture{{0.0f, 1.0f}, {1.0f, 0.0f}};
constexpr float kSolid = std::numeric_limits<float>::max();
constexpr float kSmallestRadius = 1.0f;
constexpr float kShadowOverlap = 2.0f;

// Half the shorter side is the upper limit and wins over the smallest radius. On a 100 by 40 area,
// a radius of 30 becomes 20 and a radius of 0 becomes 1.
float FittedRadius(const Rect& area, float radius) {
    return std::min(std::max(radius, kSmallestRadius), 0.5f * std::min(area.Size().x, area.Size().y));
}

/// Paints the outer `width` of a rounded rectangle.
void PaintRounded(Painter& painter, const Rect& area, float radius, float width, const Color& color, bool withCenter) {
    if (area.IsEmpty() || color.a <= 0.0f) return;
    radius = FittedRadius(area, radius);
    ShapeAtlas& atlas = Service<ShapeAtlas>();
    // The atlas takes the ring's width as a fraction of the radius, so one shape serves every size
    // with the same proportion.
    const ShapeAtlas::Shape ring = atlas.Ring(width / radius);
    const Rect inner = area.Grown(-radius);
    // The inner texture area is a single point, the middle of the shape. Each corner therefore
    // shows a quarter of the shape, while the edges and the centre stretch the texels between.
    const Rect innerUv{ring.uv.Center(), ring.uv.Center()};
    painter.AddSliced(inner.Grown(radius * ring.bounds.max.x), inner, atlas.Page(), ring.uv, innerUv, color,
                      withCenter);
}

/// Only the lip that shows is painted, since the rest would darken a plate that is fading.
void PaintShadow(Painter& painter, const Rect& area, float radius, float depth, const Color& color) {
    if (depth <= 0.0f) return;
    // `ClipTo` can only narrow the clip, so the old one is kept and put back for the fill and the
    // outline that follow.
    const std::optional<Rect> clip = painter.Clip();
    const Rect shadow{area.min - Vec2(0.0f, depth), area.max};
    // With the area at y 0 to 40, a depth of 6 and a radius of 10, the shadow spans -6 to 40, but
    // only -16 to 10 may be painted. The extra radius upward fills the gaps beside the plate's
    // round bottom corners.
    painter.ClipTo({shadow.min - radius, {area.max.x + radius, area.min.y + radius}});
    PaintRounded(painter, shadow, radius, depth + kShadowOverlap, color, false);
    painter.SetClip(clip);
}

void PaintPlate(Painter& painter, const Rect& area, const Sprite& sprite, const Color& tint) {
    // The radius is at least as large as the outline and the shadow's depth, as far as the area
    // allows, because a ring is cut from a shape of that radius.
    const float radius = FittedRadius(area, std::max({sprite.cornerRadius, sprite.outlineWidth, sprite.shadowDepth}));
    PaintShadow(painter, area, radius, sprite.shadowDepth, sprite.shadowColor * tint);

    // The fill ends under the middle of the outline, so that it neither leaves a seam nor shows around it.
    const float inset = 0.5f * sprite.outlineWidth;
    PaintRounded(painter, area.Grown(-inset), radius - inset, kSolid, sprite.color * tint, true);
    if (inset > 0.0f) PaintRounded(painter, area, radius, sprite.outlineWidth, sprite.outlineColor * tint, false);
}

/// The part of an image that stretches, and the part of its picture shown there.
struct Middle {
    Middle(const Rect& whole, const Sprite& sprite) {
        const Vec2 low(sprite.slice.x, sprite.slice.y);
        const Vec2 high(sprite.slice.z, sprite.slice.w);
        // Borders too large for the rectangle shrink to fit, each axis by itself: 20 and 20 on a
        // width of 30 give a factor of 0.75, so 15 each and no middle. The lower limit avoids
        // dividing by zero when there are no borders.
        const Vec2 shrink = glm::min(whole.Size() / glm::max(low + high, 1e-3f), 1.0f);
        const Vec2 pixels(sprite.texture->Width(), sprite.texture->Height());
        area = {whole.min + low * shrink, whole.max - high * shrink};
        // The texture cuts use the full borders even when those on screen have shrunk, so a border
        // is squeezed, not cropped.
        uv = {kWholeTexture.PointAt(low / pixels), kWholeTexture.PointAt(1.0f - high / pixels)};
    }

    Rect area;
    Rect uv;
};

float PictureAlphaAt(const Vec2& point, const Rect& whole, const Sprite& sprite) {
    const Middle middle(whole, sprite);
    const std::array cuts{whole.min, middle.area.min, middle.area.max, whole.max};
    const std::array uvCuts{kWholeTexture.min, middle.uv.min, middle.uv.max, kWholeTexture.max};
    const auto texel = [&](int axis, int count) {
        // Counts the inner cuts that lie below the point: 0 is the low border, 1 the middle, 2 the
        // high border. For a texture 64 wide with borders of 16 on a rectangle 200 wide, x = 100
        // is halfway through part 1, so u is 0.5 and the texel 32.
        const std::size_t part = (point[axis] > cuts[1][axis]) + (point[axis] > cuts[2][axis]);
        const float along = InverseLerp(cuts[part][axis], cuts[part + 1][axis], point[axis]);
        // A texture coordinate of exactly 1 would give `count`, one past the last texel, hence the
        // clamp.
        return Clamp(static_cast<int>(Lerp(uvCuts[part][axis], uvCuts[part + 1][axis], along) * count), 0, count - 1);
    };
    return sprite.texture->PixelAt(texel(0, sprite.texture->Width()), texel(1, sprite.texture->Height())).a;
}

float PlateAlphaAt(const Vec2& point, const Rect& whole, const Sprite& sprite) {
    const float radius = FittedRadius(whole, sprite.cornerRadius);
    const Rect inner = whole.Grown(-radius);
    // A point is inside when it is within the radius of the inner rectangle. On a 100 by 40 plate
    // with radius 20, the point (2, 2) is about 25 from (20, 20), so that corner lets the pointer
    // through.
    return glm::distance(point, glm::clamp(point, inner.min, inner.max)) <= radius ? 1.0f : 0.0f;
}

}  // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Field("color", &Sprite::color)
        .Field("texture", &Sprite::texture)
        .Field("slice", &Sprite::slice)
        .Field("cornerRadius", &Sprite::cornerRadius)
        .Field("outlineWidth", &Sprite::outlineWidth)
        .Field("outlineColor", &Sprite::outlineColor)
        .Field("shadowDepth", &Sprite::shadowDepth)
        .Field("shadowColor", &Sprite::shadowColor);
}

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillFrom", &Image::_fillFrom)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter) const {
    const Rect whole = GetRect();
    // Clipping hides the rest without squeezing the picture. The narrowed clip is left in the
    // painter until the next `Place` or `SetClip`.
    if (_fillAmount < 1.0f) painter.ClipTo(FilledPart(whole));
    if (_sprite == nullptr) {
        PaintPlate(painter, whole, Sprite(), GetColor());
    } else if (_sprite->texture == nullptr) {
        PaintPlate(painter, whole, *_sprite, GetColor());
    } else {
        const Middle middle(whole, *_sprite);
        painter.AddSliced(whole, middle.area, _sprite->texture, kWholeTexture, middle.uv, _sprite->color * GetColor());
    }
}

bool Image::IsSolidAt(const Vec2& point) const {
    // The default threshold of 0 makes the whole rectangle solid without looking at a pixel.
    if (_alphaHitThreshold <= 0.0f || _sprite == nullptr) return true;
    const auto alphaAt = _sprite->texture != nullptr ? PictureAlphaAt : PlateAlphaAt;
    // Only the sprite's own colour counts, not the graphic's tint, so fading the graphic does not
    // change what is hit. A texel alpha of 0.8 with a sprite alpha of 0.5 gives 0.4, which a
    // threshold of 0.5 lets through.
    return alphaAt(point, GetRect(), *_sprite) * _sprite->color.a >= _alphaHitThreshold;
}

// Moves only the edge opposite the side from which it fills. A quarter filled from the right, a
// width of 200 starting at 0 keeps x from 150 to 200.
Rect Image::FilledPart(const Rect& whole) const {
    const Vec2 filled = whole.Size() * _fillAmount;
    Rect part = whole;
    switch (_fillFrom) {
        case Side::Left: part.max.x = whole.min.x + filled.x; break;
        case Side::Right: part.min.x = whole.max.x - filled.x; break;
        case Side::Bottom: part.max.y = whole.min.y + filled.y; break;
        case Side::Top: part.min.y = whole.max.y - filled.y; break;
    }
    return part;
}

}  // namespace engine
