#pragma once

#include <string>

#include "core/progress/StageDataModel.h"
#include "foundation/scenes/SceneStructureData.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/StageKey.h"

namespace QZ::System {

using Tuvesk::Vuvorire::Utility::SceneStructureData;

/// The one record of where the player is, and of whether that place has finished loading.
class StageManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<StageManager> {
public:
    static void Describe(engine::Schema<StageManager>& schema);
    static std::string GetStageKeyName(StageKey key);

    /// Calls `method` now if the stage is ready, and otherwise adds it to `OnReady`.
    template <class Owner, class Method>
    void WhenReady(Owner* owner, Method method) {
        if (_isReady) {
            std::invoke(method, owner);
        } else {
            OnReady.Add(owner, method);
        }
    }

    /// False from the start of a stage's load until all of its scenes are in.
    bool IsReady() const { return _isReady; }
    /// Null before the first load.
    const engine::Asset<SceneStructureData>& CurrentSceneData() const { return _currentSceneData; }
    bool IsPrevSceneHome() const;
    bool IsCleared() const;
    float CurrentCameraNear() const;
    float CurrentCameraFar() const;
    /// `NoSet` before the first load.
    StageKey CurrentStageKey() const;
    /// The id of the stage's progress model. The boss's arena and `ST07` share that of `ST06`.
    std::string CurrentStageKeyStr() const;

    /// A clone of the model `CurrentStageKeyStr()`, which is created if need be.
    std::shared_ptr<StageDataModel> GetCurrentStageModel() const;
    /// A clone of the model named after `CurrentStageKey()` itself; null when there is none.
    std::shared_ptr<StageDataModel> TryGetCurrentStageModel() const;

    /// For the loader, once it has asked for the place's scenes.
    void StartSceneLoad(const engine::Asset<SceneStructureData>& sceneData);
    /// For a place whose scenes are already there: the stage counts as ready, and nothing is raised.
    void StartSceneLoadImmediate(const engine::Asset<SceneStructureData>& sceneData);

    void ClearStage();
    /// The boss is beaten. Unlike `ClearStage`, this raises nothing.
    void ClearGame();

    /// Every scene of the place has loaded and started. `SceneLoadEnd` is posted after it.
    engine::Signal<const engine::Asset<SceneStructureData>&> OnReady;
    engine::Signal<const engine::Asset<SceneStructureData>&> OnClear;

private:
    void Enter(const engine::Asset<SceneStructureData>& sceneData, bool isReady);
    void OnLoadedHandler(const engine::Asset<SceneStructureData>& sceneData);
    bool SetClearFlag();

    bool _isFirst = true;
    bool _isReady = false;
    engine::Asset<SceneStructureData> _prevSceneData;
    engine::Asset<SceneStructureData> _currentSceneData;
};

}  // namespace QZ::System
