/*
 * Turns rectangles into textured quads in one mesh and records which stretch of indices belongs to
 * which texture. `Clear` starts a new picture, `Place` sets the matrix, tint and clip for the
 * quads after it, and `Submit` hands each run to the draw list. Clipping is done here on the
 * rectangles, before the transform, so it needs no support from the renderer.
 */
#include "engine/ui/Painter.h"

#include <array>

#include "engine/render/DrawList.h"

namespace engine {

void Painter::Clear() {
    _mesh.Clear();
    _runs.clear();
}

void Painter::Place(const Mat4& matrix, const Color& tint, const std::optional<Rect>& clip) {
    _matrix = matrix;
    _tint = tint;
    _clip = clip;
}

void Painter::ClipTo(const Rect& area) {
    // Areas that do not overlap leave a clip whose `max` is below its `min`. That counts as empty,
    // so nothing more is painted under it.
    _clip = _clip ? _clip->Intersected(area) : area;
}

void Painter::AddQuad(const Rect& area, const Asset<Texture>& texture, const Rect& uv, const Color& color,
                      float slant) {
    const Rect shown = _clip ? area.Intersected(*_clip) : area;
    const Color tinted = color * _tint;
    if (shown.IsEmpty() || tinted.a <= 0.0f) return;

    const auto corner = [&](float x, float y) {
        const Vec4 local(x + slant * (y - area.Center().y), y, 0.0f, 1.0f);
        // The fraction is taken of the whole area, not of the shown part, so clipping crops the
        // picture: an area from 0 to 100 clipped at 25 starts a quarter into the texture. The
        // slant turns about the area's middle and comes after the clip.
        const Vec2 fraction = (Vec2(x, y) - area.min) / area.Size();
        return Vertex{.position = Vec3(_matrix * local), .uv = uv.PointAt(fraction), .color = tinted};
    };
    const auto firstIndex = static_cast<std::uint32_t>(_mesh.Indices().size());
    // Only the last run is extended, since joining an earlier one would change the painting order:
    // textures A, A, B, A make three runs.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, firstIndex});
    _mesh.AddQuad(corner(shown.min.x, shown.min.y), corner(shown.min.x, shown.max.y), corner(shown.max.x, shown.max.y),
                  corner(shown.max.x, shown.min.y));
    _runs.back().indexCount = static_cast<std::uint32_t>(_mesh.Indices().size()) - _runs.back().firstIndex;
}

void Painter::AddSliced(const Rect& outer, const Rect& inner, const Asset<Texture>& texture, const Rect& outerUv,
                        const Rect& innerUv, const Color& color, bool withCenter) {
    using Cuts = std::array<Vec2, 4>;
    // Rows count from the bottom and columns from the left. Parts without width or height, as when
    // a border is zero, are dropped by `AddQuad`.
    const Cuts cuts{outer.min, inner.min, inner.max, outer.max};
    const Cuts uvCuts{outerUv.min, innerUv.min, innerUv.max, outerUv.max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !withCenter) continue;
            const auto part = [&](const Cuts& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AddQuad(part(cuts), texture, part(uvCuts), color);
        }
    }
}

// The tint given here goes with the draw, on top of the one already in the vertices. Each run
// needs a texture, because its format chooses the material.
void Painter::Submit(DrawList& list, const Material& pictures, const Material& shapes, const Color& tint) const {
    for (const Run& run : _runs) {
        list.Add({.mesh = &_mesh,
                  .material = run.texture->Format() == PixelFormat::Alpha ? &shapes : &pictures,
                  .color = tint,
                  .texture = run.texture.get(),
                  .firstIndex = run.firstIndex,
                  .indexCount = run.indexCount});
    }
}

}  // namespace engine
