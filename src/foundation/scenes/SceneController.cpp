/*
 * Runs scene changes as routines and lets the back button end the game. A list goes through
 * `LoadList`, which brings up the loading scene if asked, preloads the scenes one by one with
 * activation held back, fades the loading scene out, and only then activates the list. `LoadOne`
 * is the path for a single scene and also brings up the loading scene. List progress is published
 * in `SceneLoadingModel`, and failures are read from the `SceneLoad` objects once a wait is over.
 */
#include "foundation/scenes/SceneController.h"

#include "engine/platform/Headset.h"
#include "foundation/fades/SimpleFader.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/models/SceneLoadingModel.h"

using namespace engine;
using QZ::System::ModelAllocator;
using QZ::System::SceneLoadingModel;

namespace Tuvesk::Vuvorire::Utility {
namespace {

constexpr float kPausePerScene = 0.1f;  ///< seconds

void PublishProgress(float progress) {
    const auto model = ModelAllocator::UnsafeGetOrModel<SceneLoadingModel>();
    model->BeginUpdate();
    model->Progress = progress;
    model->EndUpdate();
}

// A load that is held back does not finish, so reaching `kHeldProgress` has to count as ready;
// waiting for `IsDone` alone would never end.
bool IsReady(const SceneLoad& load) {
    return load.Progress() >= SceneLoad::kHeldProgress || load.IsDone();
}

bool AnyFailed(const std::vector<std::shared_ptr<SceneLoad>>& loads) {
    return std::ranges::any_of(loads, &SceneLoad::HasFailed);
}

// Looks at one fader per root, in root order. If that one's object is inactive, the search moves
// on to the next root.
Ref<SimpleFader> FindFader(const Scene& scene) {
    for (const Transform* root : scene.Roots()) {
        const Ref<SimpleFader> fader = root->GetComponentInChildren<SimpleFader>();
        if (fader && fader->GetObject().IsActive()) return fader;
    }
    return nullptr;
}

}  // namespace

void SceneController::Start() {
    Scenes::Get().OnUnloaded.Add(this, [this](Scene& scene) { OnUnload(scene); });
}

void SceneController::ChangeScene(std::string_view sceneName) {
    const std::string name(sceneName);  // A listener may change what the view refers to.
    OnBeforeUnload();
    Scenes::Get().Load(name, LoadMode::Single);
}

void SceneController::LoadAddtiveScene(std::vector<std::string> addtiveSceneList, bool needsLoadingScene,
                                       Asset<SceneStructureData> structureData, Callback callback) {
    // Checked before the routine starts, so one missing name among several loads none of them and
    // leaves `_isLoading` alone.
    if (!RequireScenes(addtiveSceneList)) return;
    StartRoutine(
        LoadList(std::move(addtiveSceneList), needsLoadingScene, std::move(structureData), std::move(callback)));
}

void SceneController::LoadSceneAsync(std::string_view sceneName, LoadMode mode, LoadCallback callback,
                                     bool autoActivation) {
    // The name is copied because the routine can outlast the text behind the view.
    StartRoutine(LoadOne(std::string(sceneName), mode, std::move(callback), autoActivation));
}

bool SceneController::RequireScenes(const std::vector<std::string>& names) const {
    const auto missing = std::ranges::find_if(names, [](const auto& name) { return !Scenes::Get().Exists(name); });
    if (missing == names.end()) return true;
    ReportError(fmt::format("there is no scene '{}' to load", *missing));
    return false;
}

Routine SceneController::LoadList(std::vector<std::string> names, bool needsLoadingScene,
                                  Asset<SceneStructureData> structureData, Callback callback) {
    _isLoading = true;
    if (needsLoadingScene) {
        const Routine show = LoadOne(std::string(SceneNameDef::Loading), LoadMode::Additive, nullptr, true);
        co_await show;
    }
    co_await Seconds(kPausePerScene);

    Loads loads;
    co_await Preload(names, loads);
    if (needsLoadingScene) co_await RemoveLoadingScene();
    if (!AnyFailed(loads)) co_await Activate(loads);

    // Cleared before the callback and `OnLoaded` run, so they do not find this load still marked
    // as going on, and cleared after a failure too.
    _isLoading = false;
    // Asked again because a load may also fail during activation.
    if (AnyFailed(loads)) co_return;
    if (callback) callback();
    OnLoaded(structureData);
}

// Both references point into the frame of `LoadList`, which stays suspended until this routine
// ends.
Routine SceneController::Preload(const std::vector<std::string>& names, Loads& loads) {
    for (const std::string& name : names) {
        // `done` is captured before the new load is added, so it counts only the scenes before
        // this one. With four names and the third at 0.5, the result is (2 + 0.5) / 4 = 0.625.
        const auto progressAt = [&names, done = loads.size()](float part) { return (done + part) / names.size(); };
        Log::Info("Will start to load a scene '{0}'", name);
        SceneLoad& load = *loads.emplace_back(Scenes::Get().Load(name, LoadMode::Additive));
        load.AllowActivation(false);

        PublishProgress(progressAt(load.Progress()));
        while (!IsReady(load)) {
            co_await EndOfFrame();
            PublishProgress(progressAt(load.Progress()));
        }
        if (load.HasFailed()) co_return;
        PublishProgress(progressAt(1.0f));
        co_await Seconds(kPausePerScene);
    }
    PublishProgress(1.0f);
}

// Releases the loads in list order, a frame apart, and waits for completion only after the last
// release.
Routine SceneController::Activate(const Loads& loads) {
    for (const auto& load : loads) {
        load->AllowActivation(true);
        co_await NextFrame();
    }
    while (!std::ranges::all_of(loads, &SceneLoad::IsDone)) co_await NextFrame();
}

Routine SceneController::LoadOne(std::string name, LoadMode mode, LoadCallback callback, bool autoActivation) {
    Log::Info("Will start to load a scene '{0}' as {1} mode.", name, EnumName(mode));
    const std::shared_ptr<SceneLoad> load = Scenes::Get().Load(name, mode);
    load->AllowActivation(false);
    while (!IsReady(*load)) {
        Log::Info("scene '{0}' is loading: {1}%", name, load->Progress() * 100.0f);
        co_await NextFrame();
    }
    if (load->HasFailed()) co_return;

    Log::Info("Scene '{0}' was Loaded.", name);
    if (autoActivation) {
        Log::Info("Will start auto activation '{0}'.", name);
        load->AllowActivation(true);
        while (!load->IsDone()) co_await NextFrame();
    }
    if (callback && !load->HasFailed()) callback(load);
}

Routine SceneController::RemoveLoadingScene() {
    const Ref<Scene> scene = Scenes::Get().Find(SceneNameDef::Loading);
    const Ref<SimpleFader> fader = scene ? FindFader(*scene) : nullptr;
    if (!fader) co_return;

    // The unload runs when the fade calls back. The loop below then holds `LoadList` until the
    // scene is gone, so no listed scene is activated before that.
    fader->FadeOut([] { Scenes::Get().Unload(SceneNameDef::Loading); });
    while (scene) co_await NextFrame();
}

void SystemButtonManager::Describe(Schema<SystemButtonManager>& schema) {
    schema.Base<SingletonMonoBehavior>().Field("_leaveQuits", &SystemButtonManager::_leaveQuits);
}

void SystemButtonManager::Update() {
    if (Headset::Get().Back().down || (_leaveQuits && Headset::Get().Leave().down)) World::Current().RequestQuit();
}

}  // namespace Tuvesk::Vuvorire::Utility
