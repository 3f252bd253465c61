#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

class Painter;

/// Something that a canvas draws, in hierarchy order, and that the pointer may hit. Disabled, it does neither.
class Graphic : public UiElement {
public:
    static void Describe(Schema<Graphic>& schema);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool IsRaycastTarget() const { return _raycastTarget; }

    virtual void Paint(Painter& painter) const = 0;
    /// Whether the pointer stops at this local point of its rectangle.
    virtual bool IsSolidAt(const Vec2&) const { return true; }

protected:
    explicit Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

private:
    Color _color = kWhite;
    bool _raycastTarget;
};

}  // namespace engine
