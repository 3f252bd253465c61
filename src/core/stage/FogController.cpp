/*
 * Places the stage's own fog object under this one when the stage is ready, and separately keeps
 * the global fog off while a `GlobalFogDisabler` is in force.
 */
#include "core/stage/FogController.h"

#include "core/stage/StageManager.h"
#include "engine/render/Environment.h"
#include "foundation/scenes/SceneController.h"
#include "keys/SceneDef.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {

void FogController::Start() {
    StageManager::Instance()->WhenReady(this, &FogController::SetUpFog);
}

void FogController::SetUpFog() {
    const Asset<SceneStructureData>& place = StageManager::Instance()->CurrentSceneData();
    // A stage without scene data or a fog object simply gets no fog of its own.
    if (!place || !place->FogObject()) return;
    Transform& holder = GetTransform();
    Instantiate(*place->FogObject(), holder.Position(), holder.Rotation(), &holder);
}

void GlobalFogDisabler::OnCreate() {
    SceneController::Instance()->OnUnload.Add(this, &GlobalFogDisabler::OnUnloadHandler);
    Environment::Get().fog = false;
}

void GlobalFogDisabler::OnDestroy() {
    Environment::Get().fog = true;
}

// Fog returns when the loading scene unloads, even if this object is still there. `OnDestroy` then
// sets the same value again.
void GlobalFogDisabler::OnUnloadHandler(const Scene& scene) {
    if (scene.Name() == SceneNameDef::Loading) Environment::Get().fog = true;
}

}  // namespace QZ::System
