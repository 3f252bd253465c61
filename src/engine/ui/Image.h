#pragma once

#include "engine/assets/Resources.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// What an image shows: a picture, or without one a rounded plate that is sharp at any size. Held as `Asset<Sprite>`.
struct Sprite {
    static void Describe(Schema<Sprite>& schema);

    Color color = kWhite;

    Asset<Texture> texture;
    Vec4 slice;  ///< The picture's left, bottom, right and top borders, which do not stretch; pixels.

    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor = kBlack;
    float shadowDepth = 0.0f;  ///< How far the shadow shows below it.
    Color shadowColor = kClear;
};

/// Fills its rectangle with a sprite, or with its plain colour.
class Image final : public Graphic {
public:
    enum class Side { Left, Right, Bottom, Top };

    static void Describe(Schema<Image>& schema);

    Image() : Graphic(true) {}

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// How much of it is shown, 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// The pointer passes through the parts of the sprite whose alpha is below this.
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    void Paint(Painter& painter) const override;
    bool IsSolidAt(const Vec2& point) const override;

private:
    Rect FilledPart(const Rect& whole) const;

    Asset<Sprite> _sprite;
    float _fillAmount = 1.0f;
    Side _fillFrom = Side::Left;
    float _alphaHitThreshold = 0.0f;
};

}  // namespace engine
