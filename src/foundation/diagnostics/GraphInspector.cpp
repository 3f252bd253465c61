/*
 * Keeps a bounded history of samples and, separately, draws screen lines as stretched white quads.
 */
#include "foundation/diagnostics/GraphInspector.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace TembrikLibrary {

void GraphInspector::Describe(Schema<GraphInspector>& schema) {
    schema.Field("Title", &GraphInspector::_title)
        .Operation("Init", &GraphInspector::Init)
        .Operation("Add", &GraphInspector::Add);
}

void GraphInspector::Add(float value) {
    _buff.push_back(value);
    // The 301st sample pushes out the oldest, so the buffer holds at most 300 after each call.
    if (_buff.size() > BuffMax) _buff.pop_front();
}

void GraphInspectorLine::Draw(const Vec2& pointA, const Vec2& pointB, const Color& color, float width) {
    const Vec3 from(glm::trunc(pointA), 0.0f);
    const Vec3 line = Vec3(glm::trunc(pointB), 0.0f) - from;
    // From (10.7, 5.2) to (13.9, 9.9) the truncated difference is (3, 4): length 5, turned about
    // 53 degrees.
    const Quat turn = AngleAxis(std::atan2(line.y, line.x) * kRadToDeg, kForward);
    Graphics::Get().DrawOnScreen(Texture::White(), ComposeMatrix(from, turn, {Length(line), width, 1.0f}), color);
}

}  // namespace TembrikLibrary
