/*
 * Finds an element's rectangle, and where a ray meets its plane, both in the element's local
 * space.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect UiElement::GetRect() const {
    const RectTransform* nearest = RectTransform::Nearest(&GetTransform());
    if (nearest == nullptr) return {};
    if (&nearest->GetObject() == &GetObject()) return nearest->LocalRect();
    const Vec2 half = nearest->Size() * 0.5f;
    return {-half, half};
}

std::optional<Vec2> UiElement::Project(const Ray& ray) const {
    const Transform& transform = GetTransform();
    const float approach = Dot(ray.direction, transform.Forward());
    const float gap = Dot(transform.Position() - ray.origin, transform.Forward());
    // The ray must run along the forward axis with the plane ahead of it; the lower limit also
    // keeps the division below away from zero. A gap of 2 with an approach of 0.5 puts the hit at
    // 4 along the ray.
    if (approach < 1e-4f || gap < 0.0f) return std::nullopt;
    return Vec2(transform.InverseTransformPoint(ray.PointAt(gap / approach)));
}

}  // namespace engine
