/*
 * Runs a watched move point: it recolours the marker and turns an arrival into a catch. `Perform`
 * remembers the point the player came from, locks his input and raises `OnPerform`. The watcher
 * answers through `OnFlyToStartPoint`, which leads to `ForceMoveToRestartPoint`, where the input
 * is given back and the player is sent to the remembered point.
 */
#include "creatures/watchers/MonitoringPerformance.h"

#include "creatures/watchers/MonitoringMolochBehavior.h"
#include "engine/render/Renderer.h"
#include "snake/SnakeControllerBase.h"
#include "snake/interactions/IInteraction.h"

using namespace engine;

namespace QZ::Pelmu {
namespace {

constexpr PropertyId kMarkerColor("_Color0");

}  // namespace

void MonitoringPerformance::Describe(Schema<MonitoringPerformance>& schema) {
    schema.Field("_colorchageDuration", &MonitoringPerformance::_colorchageDuration)
        .Field("_monitoringActiveColor", &MonitoringPerformance::_monitoringActiveColor);
}

// Each fade starts from its fixed colour, not from the one shown, so a quick change back jumps before it fades.
void MonitoringPerformance::SetActiveMonitoring(bool active) {
    // Set ahead of the renderer checks, so a point without a renderer is still watched.
    _enableMonitoring = active;
    if (!_renderer) _renderer = GetComponentInChildren<Renderer>();
    if (!_renderer) return;
    // Read once and from the shared material, which the fades leave alone because they write to
    // the property block.
    if (!_restColor) _restColor = _renderer->SharedMaterial()->GetColor(kMarkerColor);

    PropertyBlock cleared;
    _renderer->SetPropertyBlock(cleared);
    _colorTween.Stop();
    const Color from = active ? *_restColor : _monitoringActiveColor;
    const Color to = active ? _monitoringActiveColor : *_restColor;
    _colorTween = TweenColor(*this, from, to, _colorchageDuration, [renderer = _renderer](const Color& color) {
        if (!renderer) return;
        PropertyBlock block = renderer->GetPropertyBlock();
        block.SetColor(kMarkerColor, color);
        renderer->SetPropertyBlock(block);
    });
}

void MonitoringPerformance::OnDidArrive(Action::IMoveInteraction&, Action::IMoveInteraction* previous) {
    Perform(previous);
}

// On a scene's first move there is no point to carry the player back to, and so no catch.
void MonitoringPerformance::Perform(Action::IMoveInteraction* previous) {
    if (!_enableMonitoring || previous == nullptr || !_molochBehavior) return;
    _prevMoveInteraction = previous;
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        snake->UseDisableSnakeActionController(true);
    }
    // Subscribed before `OnPerform`, so a catch that ends while that signal is still running is
    // heard too.
    _molochBehavior->OnFlyToStartPoint.Add(this, &MonitoringPerformance::ForceMoveToRestartPoint);
    OnPerform();
}

void MonitoringPerformance::ForceMoveToRestartPoint() {
    // The subscription lasts for one catch. Left in place, this point would also answer catches
    // begun at other points and pull the player to its own old `_prevMoveInteraction`.
    if (_molochBehavior)
        _molochBehavior->OnFlyToStartPoint.Remove(this, &MonitoringPerformance::ForceMoveToRestartPoint);
    SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    if (snake == nullptr) return;
    // Input comes back before the controller is asked for, and stays back even when there is no
    // controller or point to return to.
    snake->UseSnakeActionController(true);
    Action::ISnakeActionController* controller = snake->CurrentSnakeActionController();
    if (controller != nullptr && _prevMoveInteraction) {
        controller->ForcePerformAction(*_prevMoveInteraction, Action::PerformType::ForceReturn);
    }
}

}  // namespace QZ::Pelmu
