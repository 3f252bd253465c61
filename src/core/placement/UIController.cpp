/*
 * Every frame this moves an object to the main camera and can copy another's rotation, while a
 * manager finds the controller model on waking and keeps it for its show and hide operations.
 */
#include "core/placement/UIController.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerInputModule.h"

using namespace engine;

namespace QZ::UI {

void UIControllerAdjuster::Describe(Schema<UIControllerAdjuster>& schema) {
    schema.Field("_enableRotation", &UIControllerAdjuster::_enableRotation)
        .Field("_syncRotTarget", &UIControllerAdjuster::_syncRotTarget);
}

void UIControllerAdjuster::Update() {
    // Without a main camera the last position stays, though the rotation is still copied.
    if (const Camera* camera = Camera::Main()) GetTransform().SetPosition(camera->GetTransform().Position());
    if (_enableRotation && _syncRotTarget) GetTransform().SetRotation(_syncRotTarget->Rotation());
}

void UIControllerManager::Describe(Schema<UIControllerManager>& schema) {
    schema.Operation("ActivateController", &UIControllerManager::ActivateController)
        .Operation("DeactivateController", &UIControllerManager::DeactivateController);
}

void UIControllerManager::OnSceneLoaded() {
    // Includes inactive objects, so that a hidden model is found too.
    const Ref<ControllerModel> model = FindComponent<ControllerModel>(Inactive::Include);
    _controller = model ? &model->GetObject() : nullptr;
}

}  // namespace QZ::UI
