#include "core/stage/SceneLoader.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "core/save/SaveDataModel.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {
namespace {

Routine Silence(Ref<SystemManager> hub) {
    // A hub that is still filling its pools would not hear the post, and the volume would never go down.
    while (!hub->IsReady()) co_await NextFrame();
    hub->Event().SendSystemEventID(SystemEventKey::SceneLoadBegin);
    do {
        co_await NextFrame();
    } while (!hub->IsMasterVolumeOff());
    hub->Sound().StopAllBGM();
    hub->Sound().StopAllSE();
    hub->Effect().StopAll();
}

}  // namespace

void SceneLoader::Describe(Schema<SceneLoader>& schema) {
    schema.Required("_sceneStructureData", &SceneLoader::_sceneStructureData)
        .Field("_addtiveSceneList", &SceneLoader::_addtiveSceneList)
        .Field("_needsLoadingScene", &SceneLoader::_needsLoadingScene);
}

std::vector<std::string> SceneLoader::GetAddtiveSceneStringList() const {
    std::vector<std::string> names;
    for (const SceneIndexDef scene : _addtiveSceneList) names.emplace_back(EnumName(scene));
    names.emplace_back(EnumName(_sceneStructureData->SceneName()));
    return names;
}

// A game scene entered without the front end, such as by a warp, still has the save file loaded before its stage's
// objects look at their models; otherwise nothing that it saves would be kept.
void SceneLoader::Start() {
    SaveDataModel::EnsureLoaded();
    StartRoutine(Load());
}

Routine SceneLoader::Load() {
    if (SystemManager::Instance()) co_await Silence(SystemManager::Instance());
    SceneController::Instance()->LoadAddtiveScene(GetAddtiveSceneStringList(), _needsLoadingScene, _sceneStructureData);
    StageManager::Instance()->StartSceneLoad(_sceneStructureData);
}

void SceneLauncher::Describe(Schema<SceneLauncher>& schema) {
    schema.Field("_sceneStructureData", &SceneLauncher::_sceneStructureData);
}

}  // namespace QZ::System
