#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Painter.h"

namespace engine {

/// A flat sheet in the world that lays out, draws and lets the pointer hit the UI at and below its object. A canvas
/// within it looks after its own part.
class Canvas final : public Renderer, public Raycaster {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Lays everything out now. That also happens by itself before each frame is drawn.
    void Arrange();

    Bounds WorldBounds() const override;
    /// The corners of every rectangle that it shows, four to each, in the world: for checking what a view holds.
    std::vector<Vec3> ShownCorners() const;
    /// Drawn over everything else, so that nothing in the world can hide it.
    bool IsAlwaysOnTop() const { return _alwaysOnTop; }
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    bool _alwaysOnTop = false;  ///< Scenery does not hide it.

    Painter _painter;
};

}  // namespace engine
