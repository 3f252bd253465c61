/*
 * Asks for saves of the default record and shows a sign until the save is done. The save's
 * callback only sets an atomic flag, which `LateUpdate` polls, so the sign itself is switched and
 * moved from the frame's own update.
 */
#include "core/save/AutoSaveManager.h"

#include "core/save/SaveDataModel.h"
#include "core/stage/StageManager.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace QZ::System {
namespace {

constexpr float kIndicatorDistance = 2.0f;
constexpr float kSpinPerFrame = 1.0f;  ///< degrees

}  // namespace

void AutoSaveManager::OnAwake() {
    Object& indicator = Instantiate(*Resources::Load<Template>("resources/SaveIndicator"));
    // `_saveIndicator` is looked up once, so its object has to survive every change of scene.
    Scenes::Get().KeepAcrossLoads(indicator);
    indicator.SetActive(false);
    _saveIndicator = &indicator.RequireComponent<SaveIndicator>();

    StageManager::Instance()->OnReady.Add(this, &AutoSaveManager::OnReadyHandler);
}

void AutoSaveManager::OnReadyHandler() {
    Save(false);
}

void AutoSaveManager::Save(bool needsIndicator) {
    ++_requestCount;
    // Each save has its own flag, shared with its callback. A newer save with the indicator
    // replaces the flag being watched, so an older one that finishes can't hide the sign early.
    const auto isDone = std::make_shared<std::atomic<bool>>(false);
    if (needsIndicator) {
        _hasSaveDone = isDone;
        _saveIndicator->GetObject().SetActive(true);
    }
    SaveDataModel::Save(SaveDataModel::GetDefaultModel(), [isDone](bool) { *isDone = true; });
}

void AutoSaveManager::LateUpdate() {
    if (!_hasSaveDone) return;
    if (*_hasSaveDone) {
        _hasSaveDone.reset();
        _saveIndicator->GetObject().SetActive(false);
    } else if (const Camera* camera = Camera::Main()) {
        const Transform& eye = camera->GetTransform();
        _saveIndicator->GetTransform().SetPose(eye.Position() + eye.Forward() * kIndicatorDistance, eye.Rotation());
    }
}

void SaveIndicator::Describe(Schema<SaveIndicator>& schema) {
    schema.Required("_obj", &SaveIndicator::_obj);
}

void SaveIndicator::Update() {
    _obj->Rotate(AngleAxis(kSpinPerFrame, kForward));
}

}  // namespace QZ::System
