/*
 * Both components end in one helper, which starts a camera's fade-out and changes scene from the
 * fade's callback. One lets a single call through; the other waits out a delay in a routine, which
 * a click replaces by one with no delay until the fade begins.
 */
#include "core/stage/SceneChangers.h"

#include "engine/render/Camera.h"
#include "foundation/fades/SimpleFader.h"
#include "foundation/input/VRHandController.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;

namespace {

void FadeOutAndChange(const Object& camera, std::string_view sceneName) {
    // The callback runs after the caller has returned, so it owns a copy of the name; the view
    // could dangle by then.
    camera.RequireComponent<SimpleFader>().FadeOut([name = std::string(sceneName)] {
        Log::Info("Change scene to {}", name);
        SceneController::Instance()->ChangeScene(name);
    });
}

}  // namespace

namespace QZ::System {

void FadeOutToScene(std::string_view sceneName) {
    const Ref<Camera> camera = Camera::Main();
    FadeOutAndChange(camera->GetObject(), sceneName);
}

void SimpleSceneChanger::Describe(Schema<SimpleSceneChanger>& schema) {
    schema.Field("_sceneName", &SimpleSceneChanger::_sceneName).Operation("GoToNext", &SimpleSceneChanger::GoToNext);
}

void SimpleSceneChanger::GoToNext() {
    if (!std::exchange(_isTransitioning, true)) FadeOutToScene(_sceneName);
}

}  // namespace QZ::System

void NextScene::Describe(Schema<NextScene>& schema) {
    schema.Field("_nextSceneName", &NextScene::_nextSceneName)
        .Field("_delay", &NextScene::_delay)
        .Field("_autoTransition", &NextScene::_autoTransition)
        .Required("_camera", &NextScene::_camera)
        .Field("_canSkip", &NextScene::_canSkip)
        .Operation("GoToNext", &NextScene::GoToNext)
        .Operation("SetCanSkip", &NextScene::SetCanSkip);
}

void NextScene::OnCreate() {
    if (_autoTransition) GoToNext();
}

void NextScene::Update() {
    if (!_canSkip || _isFading || !VRHandController::ClickButtonDown()) return;
    Log::Info("Skip");
    // Replaces a countdown that is still waiting, and also starts the change when nothing has
    // called `GoToNext` yet.
    RestartRoutine(_change, ChangeAfter(0.0f));
}

void NextScene::GoToNext() {
    if (!_isMoving) RestartRoutine(_change, ChangeAfter(_delay));
}

Routine NextScene::ChangeAfter(float delay) {
    _isMoving = true;
    co_await Countdown(delay);
    // Set before the fade starts, so that a later click cannot restart the routine and fade twice.
    _isFading = true;
    FadeOutAndChange(*_camera, _nextSceneName);
}
