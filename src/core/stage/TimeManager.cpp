/*
 * Adds up frame time from the moment a stage is ready until one of the listed game scenes unloads.
 * Separately, it notes the engine's time every frame, from which `GetSavedDeltaTime` hands out the
 * part not yet counted.
 */
#include "core/stage/TimeManager.h"

using namespace engine;

namespace QZ::System {
namespace {

constexpr std::array<std::string_view, 9> kTimedGameScenes{"GameScene0", "GameScene1", "GameScene2",
                                                           "GameScene3", "GameScene4", "GameScene5",
                                                           "GameScene6", "GameScene7", "GameSceneBoss"};

/// The keep and its cellars are timed as one stage.
bool IsInKeep(StageKey key) {
    return key == StageKey::ST06 || key == StageKey::ST07;
}

}  // namespace

std::string TimeManager::ToString(float time) {
    // For 3725.5: 3725 / 3600 is 1 hour, 62 % 60 is 2 minutes, 3725 % 60 is 5 seconds, and the
    // fraction gives 50.
    const int seconds = static_cast<int>(std::floor(time));
    const int hundredths = static_cast<int>((time - std::floor(time)) * 100.0f);
    return fmt::format("{:02}h{:02}m{:02}s{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60, hundredths);
}

float TimeManager::GetSavedDeltaTime() {
    const float now = _playingTime;
    // The exchange gives overlapping callers separate spans. Calls at 10 and 25 seconds return 10
    // and 15.
    return now - _lastSavedTime.exchange(now);
}

void TimeManager::OnAwake() {
    StageManager::Instance()->OnReady.Add(this, &TimeManager::OnReadyHandler);
    Scenes::Get().OnUnloaded.Add(this, &TimeManager::OnSceneUnloadedHandler);
}

void TimeManager::Update() {
    _playingTime = Time::Now();
    if (_isStageStarted) _currentTimeData.StagePlayTime += Time::Delta();
}

void TimeManager::OnReadyHandler(const Asset<SceneStructureData>& sceneData) {
    const StageKey key = sceneData ? sceneData->GetStageKey() : StageKey::NoSet;
    if (key == StageKey::NoSet) return;
    const StageKey previous = _currentTimeData.StageKey;
    // Going from `ST06` to `ST07` keeps both the time and the key `ST06`. Entering the same stage
    // again also goes on counting.
    if (key != previous && !(IsInKeep(key) && IsInKeep(previous))) _currentTimeData = {key, 0.0f};
    _isStageStarted = true;
}

void TimeManager::OnSceneUnloadedHandler(const Scene& scene) {
    if (std::ranges::count(kTimedGameScenes, scene.Name()) > 0) _isStageStarted = false;
}

}  // namespace QZ::System
