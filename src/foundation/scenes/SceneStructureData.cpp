/*
 * Ties each private field to a schema name equal to the member's name; the class has no setters,
 * so values other than the defaults enter through here.
 */
#include "foundation/scenes/SceneStructureData.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void SceneStructureData::Describe(Schema<SceneStructureData>& schema) {
    schema.Field("_sceneName", &SceneStructureData::_sceneName)
        .Field("_stageKey", &SceneStructureData::_stageKey)
        .Field("_cameraNear", &SceneStructureData::_cameraNear)
        .Field("_cameraFar", &SceneStructureData::_cameraFar)
        .Field("_fogObject", &SceneStructureData::_fogObject);
}

}  // namespace Tuvesk::Vuvorire::Utility
