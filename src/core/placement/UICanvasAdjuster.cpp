/*
 * Places a UI canvas relative to the main camera. AdjustUICanvas sets it at an offset along the
 * world's axes and has the Billboard on the same object turn it; UpdatePosition and UpdateRotation
 * follow the camera directly, with the offset turning along with the head.
 */
#include "core/placement/UICanvasAdjuster.h"

#include "core/placement/Billboard.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace QZ::UI {
namespace {

constexpr float kLookDistance = 10.0f;

const Transform& Viewer() {
    return UICanvasAdjuster::GetCamera().GetTransform();
}

}  // namespace

void UICanvasAdjuster::Describe(Schema<UICanvasAdjuster>& schema) {
    schema.Field("_offset", &UICanvasAdjuster::_offset)
        .Operation("AdjustUICanvas", &UICanvasAdjuster::AdjustUICanvas)
        .Operation("UpdatePosition", &UICanvasAdjuster::UpdatePosition)
        .Operation("UpdateRotation", &UICanvasAdjuster::UpdateRotation);
}

Camera& UICanvasAdjuster::GetCamera() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) throw std::runtime_error("there is no main camera to place a canvas at");
    return *camera;
}

void UICanvasAdjuster::OnCreate() {
    _billboard = GetComponent<Billboard>();
}

void UICanvasAdjuster::SetPosition(const Transform& anchor) {
    GetTransform().SetPose(anchor.Position(), anchor.Rotation());
}

void UICanvasAdjuster::AdjustUICanvas() {
    const Vec3 eye = Viewer().Position();
    const Vec3 ahead = Viewer().TransformPoint(kForward * kLookDistance) - eye;
    // Moved first, because the billboard takes its direction from the canvas's position.
    GetTransform().SetPosition(eye + _offset);
    // A point at eye height behind the viewer, so the canvas front faces back against the gaze.
    // For an unscaled camera at (0, 1.6, 0) looking along +z it is (0, 1.6, -10); tilting the head
    // up or down does not bring it nearer.
    _billboard->SetTarget(eye - Normalized(ProjectOnPlane(ahead, kUp)) * Length(ahead));
    _billboard->LookAtTargetOneTime();
}

void UICanvasAdjuster::UpdatePosition() {
    GetTransform().SetPosition(Viewer().TransformPoint(_offset));
}

void UICanvasAdjuster::UpdateRotation() {
    GetTransform().SetRotation(Viewer().Rotation());
}

}  // namespace QZ::UI
