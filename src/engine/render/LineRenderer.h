#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a ribbon through a list of points, turned toward the camera. Points may coincide.
class LineRenderer final : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    std::span<const Vec3> Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points) { _points.assign(points.begin(), points.end()); }

    /// Off by default: the points are in the object's own space.
    void SetUseWorldSpace(bool useWorldSpace) { _useWorldSpace = useWorldSpace; }
    /// In world units, whatever the object's scale. It multiplies the profile that a file gives as `widths`.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;
    std::string_view DefaultShader() const override { return "UnlitTransparent"; }
    Vec3 WorldPoint(std::size_t index) const;
    float WidthAt(float along) const;

    std::vector<Vec3> _points;
    bool _useWorldSpace = false;
    float _width = 0.1f;
    std::vector<float> _widths;  ///< Spread evenly from the first point to the last.
    Color _startColor = kWhite;
    Color _endColor = kWhite;

    Mesh _ribbon;
};

}  // namespace engine
