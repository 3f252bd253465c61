#pragma once

#include <string>
#include <vector>

#include "core/stage/StageManager.h"
#include "keys/SceneDef.h"

namespace QZ::System {

/// The one thing in a game scene: it silences the game and has the scenes of a place loaded.
class SceneLoader : public engine::Component {
public:
    static void Describe(engine::Schema<SceneLoader>& schema);

    const std::vector<SceneIndexDef>& AddtiveSceneList() const { return _addtiveSceneList; }
    /// The listed scenes, then the place's own.
    std::vector<std::string> GetAddtiveSceneStringList() const;

private:
    void Start() override;
    engine::Routine Load();

    engine::Asset<SceneStructureData> _sceneStructureData;
    std::vector<SceneIndexDef> _addtiveSceneList;
    bool _needsLoadingScene = true;
};

/// Holds a place's description, and does nothing with it.
class SceneLauncher : public engine::Component {
public:
    static void Describe(engine::Schema<SceneLauncher>& schema);

private:
    engine::Asset<SceneStructureData> _sceneStructureData;
};

}  // namespace QZ::System
