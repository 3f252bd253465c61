/*
 * Polls the leave press at each update and toggles a yes/no box with it. Open places the box
 * before the main camera, fills in its text, attaches the quit handler and then opens it; Close
 * detaches the handlers and closes it.
 */
#include "core/windows/LeaveQuestion.h"

#include "core/hub/SystemManager.h"
#include "core/windows/DialogBoxController.h"
#include "engine/platform/Headset.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace QZ::UI {

void LeaveQuestion::Describe(Schema<LeaveQuestion>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Required("_dialog", &LeaveQuestion::_dialog)
        .Field("_distance", &LeaveQuestion::_distance);
}

bool LeaveQuestion::IsOpen() const {
    return _dialog->IsOpen();
}

void LeaveQuestion::Update() {
    if (!Headset::Get().Leave().down) return;
    IsOpen() ? Close() : Open();
}

void LeaveQuestion::Open() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    // Upright before the eye, along the way the view faces, as every other box is read.
    const Transform& eye = camera->GetTransform();
    Vec3 ahead = eye.Forward();
    ahead.y = 0.0f;
    // A view of (0.6, -0.8, 0) flattens to (0.6, 0, 0) and becomes (1, 0, 0), so the box stands
    // the full _distance away. Looking straight down leaves length 0, which has no direction, so
    // kForward stands in.
    ahead = Length(ahead) > 1e-3f ? Normalized(ahead) : kForward;
    GetTransform().SetPose(eye.Position() + ahead * _distance, LookRotation(ahead));

    _dialog->SetText(System::SystemManager::Instance()->String().GetMessage(StringKey::UI_LEAVE_GAME));
    // Without this, each opening would add another quit handler.
    _dialog->OnDecide.RemoveAll(this);
    _dialog->OnCancel.RemoveAll(this);
    _dialog->OnDecide.Add(this, [] { World::Current().RequestQuit(); });
    _dialog->Open();
}

void LeaveQuestion::Close() {
    _dialog->OnDecide.RemoveAll(this);
    _dialog->OnCancel.RemoveAll(this);
    if (IsOpen()) _dialog->Close();
}

}  // namespace QZ::UI
