/*
 * Places headset objects from tracked poses: one component shifts its object by the gap between an
 * anchor and the camera, the other sets a controller model at a varying reach from the camera.
 */
#include "foundation/input/HeadsetPlacement.h"

#include "foundation/math/Fuzzy.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {
namespace {

// Heights of the controller's forward axis, from -1 (down) to 1 (up).
constexpr float kRestingLift = 0.1f;
// For a unit axis the height is the sine of the pitch, so -0.55 is about 33 degrees below level.
constexpr float kLoweredLift = -0.55f;

}  // namespace

void CameraFixer::Describe(Schema<CameraFixer>& schema) {
    schema.Required("_cameraAnchor", &CameraFixer::_cameraAnchor).Required("_camera", &CameraFixer::_camera);
}

void CameraFixer::LateUpdate() {
    // With the anchor at x 2 and the camera at 5, the object moves by -3, which brings a camera
    // carried by it onto the anchor.
    GetTransform().SetPosition(GetTransform().Position() + _cameraAnchor->Position() - _camera->Position());
}

void ControllerPoser::Describe(Schema<ControllerPoser>& schema) {
    schema.Field("_areaTrans", &ControllerPoser::_areaTrans)
        .Required("_camera", &ControllerPoser::_camera)
        .Required("_projectController", &ControllerPoser::_projectController)
        .Field("_distanceCoeff", &ControllerPoser::_distanceCoeff)
        .Field("_offset", &ControllerPoser::_offset);
}

void ControllerPoser::Update() {
    Transform& model = GetTransform();
    // Set before the position, which reads the model's rotation.
    model.SetRotation(_projectController->Rotation());
    model.SetPosition(_camera->Position() + _offset + model.LocalRotation() * kForward * Reach());
}

float ControllerPoser::Reach() const {
    const Vec3 aim = _projectController->Forward();
    const float isAside = Fuzzy::Not(Fuzzy::Grade(Dot(_camera->Forward(), aim), 0.0f, 1.0f));
    const float isRaised = Fuzzy::Grade(aim.y, kRestingLift, 1.0f);
    const float isLowered = Fuzzy::Triangle(aim.y, -1.0f, kLoweredLift, kRestingLift);
    return Fuzzy::Or(isAside, Fuzzy::Or(isRaised, isLowered)) * _distanceCoeff;
}

}  // namespace Tuvesk::Vuvorire::Utility
