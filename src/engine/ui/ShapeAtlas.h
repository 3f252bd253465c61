#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Fonts.h"

namespace engine {

/// Distance fields of glyphs and round corners in one texture, so that a canvas without pictures is one draw. They are
/// made when first drawn. A full page is replaced, and lives on for as long as a draw holds it.
class ShapeAtlas {
public:
    struct Shape {
        Rect bounds;  ///< With its soft margin: a glyph's in ems from its origin, a ring's in radii from its centre.
        Rect uv;
    };

    /// A glyph thickened on every side by `thickening` ems.
    Shape Glyph(GlyphId id, float thickening);
    /// `width` is a fraction of the radius; 1 gives a disc.
    Shape Ring(float width);
    /// The texture of the shape that was asked for last.
    const Asset<Texture>& Page() const { return _shown; }

private:
    Shape Add(std::uint64_t key, const DistanceField& field, int bias);
    void BeginPage();

    std::shared_ptr<Texture> _page;
    Asset<Texture> _shown;  ///< The same page.
    std::unordered_map<std::uint64_t, Shape> _shapes;
    glm::ivec2 _cursor;
    int _rowHeight = 0;
};

}  // namespace engine
