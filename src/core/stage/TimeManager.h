#pragma once

#include <atomic>
#include <string>

#include "core/stage/StageManager.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/StageKey.h"

namespace QZ::System {

struct TimeData {
    ::StageKey StageKey = ::StageKey::NoSet;
    float StagePlayTime = 0.0f;  ///< seconds
};

/// Measures the time spent in the current stage, and the time played since the last save.
class TimeManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<TimeManager> {
public:
    /// Hours, minutes, seconds and hundredths: "01h02m05s50".
    static std::string ToString(float time);

    TimeData CurrentTimeData() const { return _currentTimeData; }
    /// The run time that no earlier call has handed out. Safe on any thread, though `Instance()` is not.
    float GetSavedDeltaTime();

private:
    void OnAwake() override;
    void Update() override;
    void OnReadyHandler(const engine::Asset<SceneStructureData>& sceneData);
    void OnSceneUnloadedHandler(const engine::Scene& scene);

    bool _isStageStarted = false;
    TimeData _currentTimeData;
    std::atomic<float> _lastSavedTime = 0.0f;
    std::atomic<float> _playingTime = 0.0f;
};

}  // namespace QZ::System
