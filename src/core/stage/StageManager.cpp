/*
 * Keeps the current and the previous place, and tells listeners when a place is ready or cleared.
 * Both ways of starting a load go through `Enter`, which moves the current place to the previous
 * one and creates the progress model. The load signal of `SceneController` later marks the stage
 * ready. Clearing sets a flag in that model and saves.
 */
#include "core/stage/StageManager.h"

#include "core/analytics/Analytics.h"
#include "core/hub/SystemManager.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/stage/TimeManager.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {
namespace {

void LogClear(StageKey stage, float playTime) {
    using namespace AnalyticsConstParameter;
    Analytics::Instance()->LogEvent(EventCategory::Stage, EventAction::Clear, EnumName(stage),
                                    static_cast<std::int64_t>(playTime));
}

}  // namespace

void StageManager::Describe(Schema<StageManager>& schema) {
    schema.Operation("StartSceneLoadImmediate", &StageManager::StartSceneLoadImmediate)
        .Operation("ClearStage", &StageManager::ClearStage)
        .Operation("ClearGame", &StageManager::ClearGame);
}

std::string StageManager::GetStageKeyName(StageKey key) {
    return std::string(EnumName(key));
}

bool StageManager::IsPrevSceneHome() const {
    return _prevSceneData && _prevSceneData->GetStageKey() == StageKey::HOME;
}

bool StageManager::IsCleared() const {
    const auto stage = TryGetCurrentStageModel();
    return stage && stage->IsCleared;
}

// Before the first load, a default-constructed description supplies the distance;
// `CurrentCameraFar` does the same.
float StageManager::CurrentCameraNear() const {
    return _currentSceneData ? _currentSceneData->CameraNear() : SceneStructureData().CameraNear();
}

float StageManager::CurrentCameraFar() const {
    return _currentSceneData ? _currentSceneData->CameraFar() : SceneStructureData().CameraFar();
}

StageKey StageManager::CurrentStageKey() const {
    return _currentSceneData ? _currentSceneData->GetStageKey() : StageKey::NoSet;
}

std::string StageManager::CurrentStageKeyStr() const {
    const StageKey key = CurrentStageKey();
    return GetStageKeyName(key == StageKey::BOSS || key == StageKey::ST07 ? StageKey::ST06 : key);
}

std::shared_ptr<StageDataModel> StageManager::GetCurrentStageModel() const {
    return ModelAllocator::GetOrCreateModel<StageDataModel>(CurrentStageKeyStr());
}

std::shared_ptr<StageDataModel> StageManager::TryGetCurrentStageModel() const {
    // The check keeps `NoSet` from being looked up as if it were a stage.
    return _currentSceneData ? ModelAllocator::TryGetModel<StageDataModel>(EnumName(CurrentStageKey())) : nullptr;
}

void StageManager::StartSceneLoad(const Asset<SceneStructureData>& sceneData) {
    Enter(sceneData, false);
}

void StageManager::StartSceneLoadImmediate(const Asset<SceneStructureData>& sceneData) {
    Enter(sceneData, true);
}

void StageManager::Enter(const Asset<SceneStructureData>& sceneData, bool isReady) {
    // Only the first entry subscribes, so that later loads do not add the handler again.
    if (std::exchange(_isFirst, false)) SceneController::Instance()->OnLoaded.Add(this, &StageManager::OnLoadedHandler);
    // From here until the load ends, a false value makes `WhenReady` queue its callers on
    // `OnReady`.
    _isReady = isReady;
    // On the first entry there is nothing to move, so the previous place stays null. Entering
    // `HOME` and then `ST06` leaves `HOME` here, and `IsPrevSceneHome` is true.
    if (_currentSceneData) _prevSceneData = _currentSceneData;
    _currentSceneData = sceneData;
    GetCurrentStageModel();  // creates it, and with it the models of everything in the stage
}

void StageManager::OnLoadedHandler(const Asset<SceneStructureData>& sceneData) {
    // Set before the signal is raised, so that a listener that calls `WhenReady` is served at once
    // instead of being added to `OnReady`.
    _isReady = true;
    OnReady(sceneData);
    if (SystemManager* hub = SystemManager::Instance()) hub->Event().SendSystemEventID(SystemEventKey::SceneLoadEnd);
}

void StageManager::ClearStage() {
    // Must come before `SetClearFlag`, after which the stage would already count as cleared.
    // Clearing a stage again logs nothing.
    if (const auto stage = TryGetCurrentStageModel(); stage && !stage->IsCleared) {
        LogClear(CurrentStageKey(), TimeManager::Instance()->CurrentTimeData().StagePlayTime);
    }
    SetClearFlag();
    AutoSaveManager::Instance()->Save(false);
    // Raised last, when the flag has been set and the save requested.
    OnClear(_currentSceneData);
}

bool StageManager::SetClearFlag() {
    const auto stage = TryGetCurrentStageModel();
    if (!stage) {
        Log::Error("Stage model is not found. Anything is warong.");
        return false;
    }
    stage->IsCleared = true;
    // The model is a clone, so the flag reaches the stored model only through `Apply`.
    stage->Apply();
    return true;
}

void StageManager::ClearGame() {
    // Names `ST06` outright instead of asking for the current stage, because the boss's arena
    // shares that progress. The first clear is logged with the total play time, not the stage's.
    if (const auto keep = ModelAllocator::TryGetModel<StageDataModel>(EnumName(StageKey::ST06))) {
        if (!keep->IsCleared)
            LogClear(StageKey::ST06, ModelAllocator::GetOrCreateModel<UserDataModel>()->TotalPlayTime);
        keep->IsCleared = true;
        keep->Apply();
    }
    AutoSaveManager::Instance()->Save(false);
}

}  // namespace QZ::System
