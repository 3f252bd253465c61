#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;
class Material;

/// Collects a canvas's quads into one mesh in world space, with a new draw only where the texture changes.
class Painter {
public:
    void Clear();
    /// Applies to the quads that follow. `clip` is in their own space.
    void Place(const Mat4& matrix, const Color& tint, const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const { return _clip; }
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
    /// Narrows the clip.
    void ClipTo(const Rect& area);
    bool IsVisible(const Rect& area) const { return !(_clip ? area.Intersected(*_clip) : area).IsEmpty(); }

    /// `uv.min` is the texture coordinate at `area.min`. A one-channel texture is read as a distance field.
    /// `slant` leans the quad to the right, in x for each unit of y.
    void AddQuad(const Rect& area, const Asset<Texture>& texture, const Rect& uv, const Color& color,
                 float slant = 0.0f);
    /// Maps the nine parts into which `inner` divides `outer` onto the same parts of a texture.
    void AddSliced(const Rect& outer, const Rect& inner, const Asset<Texture>& texture, const Rect& outerUv,
                   const Rect& innerUv, const Color& color, bool withCenter = true);

    void Submit(DrawList& list, const Material& pictures, const Material& shapes, const Color& tint) const;

private:
    struct Run {
        Asset<Texture> texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Mesh _mesh;
    std::vector<Run> _runs;
    Mat4 _matrix;
    Color _tint = kWhite;
    std::optional<Rect> _clip;
};

}  // namespace engine
