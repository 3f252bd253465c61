/*
 * Builds a flat ribbon through the points, anew for each view, since its sides depend on where the
 * eye is. Submit works in world space and takes positions from WorldPoint and widths from WidthAt,
 * while WorldBounds gives a box that holds the ribbon however it turns.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Codecs.h"
#include "engine/math/Interpolation.h"

namespace engine {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("width", &LineRenderer::_width)
        .Field("widths", &LineRenderer::_widths)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return _useWorldSpace ? _points[index] : GetTransform().TransformPoint(_points[index]);
}

// `along` runs from 0 to 1. A width of 0.1 with the profile {1, 0} gives 0.05 halfway.
float LineRenderer::WidthAt(float along) const {
    return _widths.empty() ? _width : _width * LerpAlong(_widths, along);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 first = _points.empty() ? GetTransform().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (std::size_t i = 1; i < _points.size(); ++i) bounds.Include(WorldPoint(i));
    // Half the greatest width in every direction, as the ribbon may turn any way: width 0.1 with a
    // largest profile value of 3 gives 0.15.
    const float margin = 0.5f * _width * (_widths.empty() ? 1.0f : std::ranges::max(_widths));
    return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::Submit(DrawList& list) {
    if (_points.size() < 2) return;
    const std::size_t last = _points.size() - 1;
    const Vec3 overall = WorldPoint(last) - WorldPoint(0);

    _ribbon.Clear();
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 toEye = Normalized(list.GetView().position - point);
        // Runs from the previous point to the next, so neighbouring segments share one edge at a
        // bend. At either end the point itself stands in for the missing neighbour.
        const Vec3 heading = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
        const float along = static_cast<float>(i) / last;
        const Vec3 side =
            Normalized(Cross(Approximately(heading, kZero) ? overall : heading, toEye)) * (0.5f * WidthAt(along));
        const Color color = Lerp(_startColor, _endColor, along);
        const std::uint32_t left = _ribbon.AddVertex({point + side, toEye, {along, 0.0f}, color});
        const std::uint32_t right = _ribbon.AddVertex({point - side, toEye, {along, 1.0f}, color});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so the first segment gives (0, 2, 3) and (0, 3,
            // 1), both with their front toward the eye.
            _ribbon.AddTriangle(left - 2, left, right);
            _ribbon.AddTriangle(left - 2, right, right - 2);
        }
    }
    SubmitWithMaterials(list, {.mesh = &_ribbon});
}

}  // namespace engine
