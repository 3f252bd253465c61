/*
 * Runs a socket that holds one connectable at a time, and a switch that lights up when the socket
 * is done. A connected target is watched each frame until it reports that it sleeps; the socket
 * then announces completion, once in its life. The switch subscribes to that signal on creation
 * and answers with a fade of its renderers' emission and an event. Its current emission is shared
 * by all fades, so that one can take over from another.
 */
#include "gimmicks/electricity/ElectricConnector.h"

#include "core/hub/SystemManager.h"
#include "engine/render/Renderer.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

constexpr float kFadeDuration = 3.0f;  ///< seconds

}  // namespace

void ElectricConnector::Describe(Schema<ElectricConnector>& schema) {
    schema.Event("OnConnecteCompleted", &ElectricConnector::OnConnecteCompleted);
}

// Clears the socket when its target is gone, so that the next `TryConnect` finds it empty. The
// methods that act on the target go through here instead of reading the field.
IElectricConnectable* ElectricConnector::Held() {
    // A nut destroyed in the socket sends no exit.
    if (_isConnected && !_connectedTarget) {
        _connectedTarget = nullptr;
        _isConnected = false;
    }
    return _connectedTarget;
}

bool ElectricConnector::IsConnected() const {
    // Being const, this cannot clear a lost target as `Held` does, so it tests both the flag and
    // the reference.
    return _isConnected && _connectedTarget;
}

bool ElectricConnector::TryConnect(Object& target) {
    const Ref<IElectricConnectable> connectable =
        target.GetComponentInChildren<IElectricConnectable>(Inactive::Include);
    if (!connectable || Held() != nullptr) return false;
    Log::Info("Connected. {}", target.Name());
    // Stored before the callback, so a second connect attempted from within `OnConnect` finds the
    // socket taken. `IsConnected` still answers false during that call.
    _connectedTarget = connectable;
    connectable->OnConnect(*this);
    _isConnected = true;
    return true;
}

bool ElectricConnector::TryDisconnect(Object& target) {
    IElectricConnectable* held = Held();
    // Only the target that sits in the socket can release it; another object leaving the area
    // changes nothing.
    if (held == nullptr || target.GetComponentInChildren<IElectricConnectable>(Inactive::Include) != held) return false;
    Log::Info("Disconnected.");
    held->OnDisconnect(*this);
    _connectedTarget = nullptr;
    // `_isConnectCompleted` stays as it is, so a target put in after completion is held but not
    // announced again.
    _isConnected = false;
    return true;
}

void ElectricConnector::Update() {
    if (_isConnectCompleted) return;
    IElectricConnectable* held = Held();
    // Completion waits until the target has come to rest, so one taken out before that completes
    // nothing.
    if (held == nullptr || !held->IsSleeping()) return;
    Log::Info("Connect completed.");
    _isConnectCompleted = true;
    // The target hears of the completion before the signal's listeners do.
    held->OnConnectCompleted(*this);
    OnConnecteCompleted(*this);
}

void ElectricSwitchGimmick::Describe(Schema<ElectricSwitchGimmick>& schema) {
    schema.Field("_renderers", &ElectricSwitchGimmick::_renderers)
        .Field("_targetColor", &ElectricSwitchGimmick::_targetColor)
        .Field("_targetBrightness", &ElectricSwitchGimmick::_targetBrightness)
        .Field("_gimmickEventKey", &ElectricSwitchGimmick::_gimmickEventKey)
        .Event("OnElectricLanched", &ElectricSwitchGimmick::OnElectricLanched)
        .Operation("EmissionStart", &ElectricSwitchGimmick::EmissionStart)
        .Operation("EmissionEnd", &ElectricSwitchGimmick::EmissionEnd);
}

void ElectricSwitchGimmick::OnCreate() {
    _electricConnector = GetComponentInChildren<ElectricConnector>(Inactive::Include);
    if (!_electricConnector) {
        ReportError("a switch needs an ElectricConnector on it or below it");
        // Without a connector the switch does not light by itself, but its two operations still
        // work.
        return;
    }
    _electricConnector->OnConnecteCompleted.Add(this, &ElectricSwitchGimmick::OnConnectCompletedHandler);
}

void ElectricSwitchGimmick::OnConnectCompletedHandler(ElectricConnector& connector) {
    EmissionStart();
    OnElectricLanched(connector);
}

void ElectricSwitchGimmick::EmissionStart() {
    // Starting from the current emission avoids a jump when the direction changes midway: a switch
    // turned off at 0.4 fades from 0.4 to 0, again over the full 3 seconds. The event below does
    // not wait for the fade.
    RestartRoutine(_fading, Fade(_emission, 1.0f));
    if (_gimmickEventKey != GimmickEventKey::NoSet) {
        SystemManager::Instance()->Event().SendEvent(_gimmickEventKey, &GetTransform());
    }
}

void ElectricSwitchGimmick::EmissionEnd() {
    RestartRoutine(_fading, Fade(_emission, 0.0f));
    SystemManager::Instance()->Event().SendEvent(GimmickEventKey::SWITCH_OFF, &GetTransform());
}

Routine ElectricSwitchGimmick::Fade(float from, float to) {
    // Starting with one frame's time makes the first pass show some progress already. From 0 to 1,
    // the emission is 0.5 after 1.5 s.
    for (float elapsed = Time::Delta(); elapsed < kFadeDuration; elapsed += Time::Delta()) {
        Apply(from + (elapsed / kFadeDuration) * (to - from));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end value is set here.
    Apply(to);
}

void ElectricSwitchGimmick::Apply(float emission) {
    // Remembered at each step, because the next fade takes it as its start.
    _emission = emission;
    const float gain = _targetBrightness * emission;
    // Alpha is scaled along with the colours. A brightness of 2 at an emission of 0.5 gives a gain
    // of 1, the target colour itself.
    const Color color{_targetColor.r * gain, _targetColor.g * gain, _targetColor.b * gain, _targetColor.a * gain};
    _propertyBlock.SetColor(kEmissionColorProperty, color);
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetPropertyBlock(_propertyBlock);
    }
}

}  // namespace QZ::Gimmick
