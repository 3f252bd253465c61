#pragma once

#include <vector>

#include "core/stage/StageManager.h"
#include "keys/SceneDef.h"

namespace QZ::System {

/// Makes its own scene the current stage, without the front end or a game scene. It is for trying a stage out, and must
/// come after the hub and before everything else in the scene.
class StageBoot : public engine::Component {
public:
    static void Describe(engine::Schema<StageBoot>& schema);

private:
    void OnCreate() override;

    engine::Asset<SceneStructureData> _sceneStructureData;
    std::vector<SceneIndexDef> _addtiveSceneList;
};

}  // namespace QZ::System
