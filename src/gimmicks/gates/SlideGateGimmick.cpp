/*
 * Moves the gate with a single coroutine that Open and Close restart, each after setting the
 * direction. The slide starts from the current position and takes time in proportion to the
 * distance left, so reversing midway keeps the speed. _isSliding outlasts a deactivation, which
 * lets OnEnable resume the slide.
 */
#include "gimmicks/gates/SlideGateGimmick.h"

#include "core/hub/SystemManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Gimmick {

void SlideGateGimmick::Describe(Schema<SlideGateGimmick>& schema) {
    schema.Event("OnOpened", &SlideGateGimmick::OnOpened)
        .Event("OnClosed", &SlideGateGimmick::OnClosed)
        .Required("_moveTarget", &SlideGateGimmick::_moveTarget)
        .Field("_duration", &SlideGateGimmick::_duration)
        .Field("_colliders", &SlideGateGimmick::_colliders)
        .Field("_targetPosition", &SlideGateGimmick::_targetPosition)
        .Field("_targetAnchor", &SlideGateGimmick::_targetAnchor)
        .Operation("Open", &SlideGateGimmick::Open)
        .Operation("Close", &SlideGateGimmick::Close);
}

void SlideGateGimmick::OnCreate() {
    // An anchor takes precedence over the position set in the field.
    if (_targetAnchor) _targetPosition = _targetAnchor->Position();
    _initPos = _moveTarget->Position();
    const float distance = Distance(_initPos, _targetPosition);
    // A 5 s duration over 10 units gives 0.5 s per unit, so a gate turned back after 4 units needs
    // 2 s. With no distance the ratio is 0 and the slide finishes at once.
    _ratio = distance > 0.0f ? _duration / distance : 0.0f;
    if (distance == 0.0f) {
        Log::Error(
            "{} ({})",
            "移動位置（Target Position）の指定がオブジェクトの位置から変更されていません。移動位置を見直してください。",
            GetObject().Path());
    }
}

// A slide that a deactivation cut short goes on, or a solved gate could stay half shut.
void SlideGateGimmick::OnEnable() {
    if (_isSliding && !_slide.IsRunning()) RestartRoutine(_slide, SlideAnimation());
}

void SlideGateGimmick::OnDisable() {
    _soundSource.Stop();
}

void SlideGateGimmick::Open() {
    _isOpening = _isSliding = true;
    RestartRoutine(_slide, SlideAnimation());
}

void SlideGateGimmick::Close() {
    // While the component is enabled, the colliders block from the start of closing; opening
    // clears them on arrival.
    SetBlocking(IsEnabled());
    _isOpening = false;
    _isSliding = true;
    RestartRoutine(_slide, SlideAnimation());
}

Routine SlideGateGimmick::SlideAnimation() {
    auto& sound = SystemManager::Instance()->Sound();
    _soundSource.Stop();
    _soundSource = sound.PlaySE(SoundKey::SE_GIMMICK_FENCE_MOVE, &GetTransform());

    const Vec3 start = _moveTarget->Position();
    const Vec3 end = _isOpening ? _targetPosition : _initPos;
    const float duration = Distance(start, end) * _ratio;
    // Counts the current frame, so the gate moves at once. A zero duration skips the loop and with
    // it the division.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        _moveTarget->SetPosition(Lerp(start, end, elapsed / duration));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact position is set here.
    _moveTarget->SetPosition(end);

    // Cleared before the events, so a handler that calls Open or Close has its own flag left
    // standing.
    _isSliding = false;
    _soundSource.Stop();
    sound.PlaySE(SoundKey::SE_GIMMICK_OPEN_FINISH, &GetTransform(), false);
    if (_isOpening) {
        SetBlocking(false);
        OnOpened();
    } else {
        OnClosed();
    }
}

void SlideGateGimmick::SetBlocking(bool isBlocking) const {
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(isBlocking);
}

void SlideGateGimmick::AimOneSizeAlong(const Vec3& localAxis) {
    // Bounds lie along the world's axes, so the gate is measured unturned.
    Transform& gate = GetTransform();
    const Quat rotation = gate.LocalRotation();
    gate.SetRotation(kIdentity);
    const Vec3 size = _moveTarget->GetComponentInChildren<Renderer>()->WorldBounds().Size();
    // The rotation is restored before TransformDirection, which has to turn the offset the way the
    // gate really faces. An axis of (-1, 0, 0) and a size of (2, 3, 0.5) give an offset of 2 along
    // the gate's negative x.
    gate.SetLocalRotation(rotation);
    _targetPosition = _moveTarget->Position() + gate.TransformDirection(localAxis * size);
}

}  // namespace QZ::Gimmick
