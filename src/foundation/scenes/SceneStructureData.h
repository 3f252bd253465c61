#pragma once

#include "engine/Engine.h"
#include "keys/SceneDef.h"
#include "keys/StageKey.h"

namespace Tuvesk::Vuvorire::Utility {

/// Describes one playable place: its scene, its stage, how far the camera sees, and its fog. Held as `Asset<...>`.
class SceneStructureData {
public:
    static void Describe(engine::Schema<SceneStructureData>& schema);

    SceneIndexDef SceneName() const { return _sceneName; }
    StageKey GetStageKey() const { return _stageKey; }
    float CameraNear() const { return _cameraNear; }
    float CameraFar() const { return _cameraFar; }
    /// Null for no fog object.
    const engine::Asset<engine::Template>& FogObject() const { return _fogObject; }

private:
    SceneIndexDef _sceneName = SceneIndexDef::Splash;
    StageKey _stageKey = StageKey::NoSet;
    float _cameraNear = 0.03f;
    float _cameraFar = 1000.0f;
    engine::Asset<engine::Template> _fogObject;
};

}  // namespace Tuvesk::Vuvorire::Utility
