#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}
namespace QZ {
class Billboard;
}

namespace QZ::UI {

/// Puts a canvas at an anchor, or beside the camera and turned toward the player.
class UICanvasAdjuster : public engine::Component {
public:
    static void Describe(engine::Schema<UICanvasAdjuster>& schema);

    /// The main one. Throws when there is none.
    static engine::Camera& GetCamera();

    void SetPosition(const engine::Transform& anchor);
    /// Moves it to the camera plus the offset in world axes, and has its billboard face a point behind the player.
    void AdjustUICanvas();
    /// Moves it to the offset in the camera's own space.
    void UpdatePosition();
    void UpdateRotation();

private:
    void OnCreate() override;

    engine::Vec3 _offset;

    engine::Ref<Billboard> _billboard;
};

}  // namespace QZ::UI
