#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/scenes/SceneStructureData.h"
#include "foundation/scenes/SceneTransitionParam.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace Tuvesk::Vuvorire::Utility {

/// Carries out every change of scene: one scene in place of all, or a list of scenes behind the loading scene.
class SceneController final : public SingletonMonoBehavior<SceneController> {
public:
    using LoadCallback = std::function<void(const std::shared_ptr<engine::SceneLoad>&)>;

    /// Replaces all loaded scenes, at the start of the next frame.
    void ChangeScene(std::string_view sceneName);

    /// Loads the scenes in order, with progress in the `SceneLoadingModel`, and activates them when all are ready; then
    /// runs `callback` and raises `OnLoaded`. A missing or faulty scene is reported and ends the load without either.
    void LoadAddtiveScene(std::vector<std::string> addtiveSceneList, bool needsLoadingScene,
                          engine::Asset<SceneStructureData> structureData, engine::Callback callback = {});

    /// Loads one scene. Without `autoActivation`, `callback` gets the load while it is still held back. It is not
    /// called for a load that failed.
    void LoadSceneAsync(std::string_view sceneName, engine::LoadMode mode, LoadCallback callback, bool autoActivation);

    /// A list is being loaded.
    bool IsLoading() const { return _isLoading; }
    SceneTransitionParam& GetSceneTransitionParam() { return _sceneTransitionParam; }

    engine::Signal<const engine::Asset<SceneStructureData>&> OnLoaded;
    /// Raised by `ChangeScene`, while the old scenes are still there.
    engine::Signal<> OnBeforeUnload;
    engine::Signal<engine::Scene&> OnUnload;

private:
    using Loads = std::vector<std::shared_ptr<engine::SceneLoad>>;

    void Start() override;

    engine::Routine LoadList(std::vector<std::string> names, bool needsLoadingScene,
                             engine::Asset<SceneStructureData> structureData, engine::Callback callback);
    bool RequireScenes(const std::vector<std::string>& names) const;
    engine::Routine Preload(const std::vector<std::string>& names, Loads& loads);
    engine::Routine Activate(const Loads& loads);
    engine::Routine LoadOne(std::string name, engine::LoadMode mode, LoadCallback callback, bool autoActivation);
    engine::Routine RemoveLoadingScene();

    SceneTransitionParam _sceneTransitionParam;
    bool _isLoading = false;
};

/// Makes the phone's back button leave the game, and with `_leaveQuits` a desk's Escape too, where nothing asks first.
class SystemButtonManager final : public SingletonMonoBehavior<SystemButtonManager> {
public:
    static void Describe(engine::Schema<SystemButtonManager>& schema);

private:
    void Update() override;

    bool _leaveQuits = false;
};

}  // namespace Tuvesk::Vuvorire::Utility
