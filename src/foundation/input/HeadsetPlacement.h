#pragma once

#include "engine/Engine.h"

namespace Tuvesk::Vuvorire::Utility {

/// Moves a rig so that the tracked camera below it stays on an anchor.
class CameraFixer : public engine::Component {
public:
    static void Describe(engine::Schema<CameraFixer>& schema);

private:
    void LateUpdate() override;

    engine::Ref<engine::Transform> _cameraAnchor;
    engine::Ref<engine::Transform> _camera;
};

/// Holds a controller model near the camera: closest when it points ahead and a little up, further out otherwise.
class ControllerPoser : public engine::Component {
public:
    static void Describe(engine::Schema<ControllerPoser>& schema);

private:
    void Update() override;
    float Reach() const;

    engine::Ref<engine::Transform> _areaTrans;
    engine::Ref<engine::Transform> _camera;
    engine::Ref<engine::Transform> _projectController;
    float _distanceCoeff = 0.2f;               ///< The largest distance from the anchor point.
    engine::Vec3 _offset{0.1f, -0.35f, 0.1f};  ///< From the camera to the anchor point, in world axes.
};

}  // namespace Tuvesk::Vuvorire::Utility
