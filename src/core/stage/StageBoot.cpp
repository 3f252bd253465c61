#include "core/stage/StageBoot.h"

#include "core/save/SaveDataModel.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {

void StageBoot::Describe(Schema<StageBoot>& schema) {
    schema.Required("_sceneStructureData", &StageBoot::_sceneStructureData)
        .Field("_addtiveSceneList", &StageBoot::_addtiveSceneList);
}

void StageBoot::OnCreate() {
    SaveDataModel::EnsureLoaded();  // before the stage's objects look at their models
    StageManager::Instance()->StartSceneLoad(_sceneStructureData);
    // At once, so that the shared scenes are there before the stage's own objects, as after a game scene's load.
    for (const SceneIndexDef scene : _addtiveSceneList) {
        const std::string name(EnumName(scene));
        Scenes::Get().Add(name, *Resources::Load<Node>("scenes/" + name));
    }
    // Nothing is left to load, but this is what reports the stage ready once everything has started.
    SceneController::Instance()->LoadAddtiveScene({}, false, _sceneStructureData);
}

}  // namespace QZ::System
