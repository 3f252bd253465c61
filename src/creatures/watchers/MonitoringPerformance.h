#pragma once

#include "core/interaction/IMovePointHandler.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace QZ::Action {
class IMoveInteraction;
}

namespace QZ::Pelmu {

class MonitoringMolochBehavior;

/// Put on a watched move point by its watcher. An arrival here, from another point, while it is watched, locks the
/// player's input and tells the watcher; when the watcher's catch ends, the player is carried back. The point's
/// renderer turns the watcher's colour while it is watched.
class MonitoringPerformance : public engine::Component, public Action::Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<MonitoringPerformance>& schema);

    bool IsMonitoring() const { return _enableMonitoring; }
    /// Fades the marker to the watched colour or back to its own, over `_colorchageDuration`.
    void SetActiveMonitoring(bool active);
    void SetMonitroingMolochBehavior(MonitoringMolochBehavior* watcher) { _molochBehavior = watcher; }
    void Perform(Action::IMoveInteraction* previous);
    void ForceMoveToRestartPoint();

    void OnDidArrive(Action::IMoveInteraction& point, Action::IMoveInteraction* previous) override;

    engine::Signal<> OnPerform;

private:
    bool _enableMonitoring = true;
    float _colorchageDuration = 0.8f;  ///< seconds
    engine::Color _monitoringActiveColor{0.3254902f, 0.03137255f, 0.6901961f, 0.0f};

    engine::Ref<MonitoringMolochBehavior> _molochBehavior;
    engine::Ref<Action::IMoveInteraction> _prevMoveInteraction;
    engine::Ref<engine::Renderer> _renderer;
    std::optional<engine::Color> _restColor;  ///< the material's own, read before the first change
    engine::Tween _colorTween;
};

/// Put on a warning point by its watcher, which hears the player come and go.
class WarningPerformance : public engine::Component, public Action::Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<WarningPerformance>&) {}

    void EnterWarningArea() { OnEnter(); }
    void ExitWarningArea(Action::IMoveInteraction* next) { OnExit(next); }

    void OnDidArrive(Action::IMoveInteraction&, Action::IMoveInteraction*) override { OnEnter(); }
    void OnDidLeave(Action::IMoveInteraction&, Action::IMoveInteraction* next) override { OnExit(next); }

    engine::Signal<> OnEnter;
    engine::Signal<Action::IMoveInteraction*> OnExit;
};

}  // namespace QZ::Pelmu
