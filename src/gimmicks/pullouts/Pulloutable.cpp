/*
 * Makes things give up their items by being pulled loose or shaken. A breaking joint marks the
 * pull-out as acquired, spawns its items and raises a signal, on which the animator, the receiver
 * and the plug all depend. Shaking takes its own path: changes of motion gather frame by frame
 * until they pass a threshold. The palm tree only makes and removes the joints that hold its
 * fruits.
 */
#include "gimmicks/pullouts/Pulloutable.h"

#include "core/hub/SystemManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

Vec3 Abs(const Vec3& vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

}  // namespace

void Pulloutable::Describe(Schema<Pulloutable>& schema) {
    schema.Event("OnPullout", &Pulloutable::OnPullout);
}

void Pulloutable::OnJointBreak(float /*force*/) {
    Log::Info("Pullout ({})", GetObject().Path());
    // This must come before the signal: `PulloutPlug::Pullout` asks every target, including this
    // one, whether it has been acquired. Set later, the last one out would still count as in, and
    // the plug would not fire.
    _hasAcquired = true;
    OnSpawned(*this, false);
    OnPullout(*this);
}

void PulloutAnimator::Describe(Schema<PulloutAnimator>& schema) {
    schema.Required("_animInfo", &PulloutAnimator::_animInfo).Required("_animator", &PulloutAnimator::_animator);
}

void PulloutAnimator::Start() {
    RequireComponent<Pulloutable>().OnPullout.Add(this, &PulloutAnimator::Pullout);
}

void PulloutAnimator::Pullout(Pulloutable& /*pulloutable*/) const {
    if (_animator) _animInfo.PerformAnimation(*_animator);
}

void PulloutEventReceiver::Describe(Schema<PulloutEventReceiver>& schema) {
    schema.Event("OnPullout", &PulloutEventReceiver::OnPullout);
}

void PulloutEventReceiver::Start() {
    _pulloutable = &RequireComponent<Pulloutable>();
    _pulloutable->OnPullout.Add(this, &PulloutEventReceiver::Pullout);
}

void PulloutEventReceiver::Pullout(Pulloutable& pulloutable) {
    // Unsubscribing first keeps the event to one raise, even if another joint of the same object
    // breaks later. The removal happens while that signal is being raised.
    pulloutable.OnPullout.Remove(this, &PulloutEventReceiver::Pullout);
    OnPullout();
}

void PulloutPlug::Describe(Schema<PulloutPlug>& schema) {
    schema.Event("OnPulloutPlug", &PulloutPlug::OnPulloutPlug)
        .Required("_targetPulloutables", &PulloutPlug::_targetPulloutables);
}

void PulloutPlug::OnCreate() {
    for (Pulloutable* target : _targetPulloutables) {
        if (target != nullptr) target->OnPullout.Add(this, &PulloutPlug::Pullout);
    }
}

// Each pull-out triggers a fresh check of the whole list, so the order in which they come out does
// not matter. A null entry counts as not yet out. The subscriptions stay, so another joint
// breaking after the last one raises the event again.
void PulloutPlug::Pullout(Pulloutable& /*pulloutable*/) {
    for (const Pulloutable* target : _targetPulloutables) {
        if (target == nullptr || !target->HasAcquired()) return;
    }
    OnPulloutPlug(*this);
}

void Shakeable::Describe(Schema<Shakeable>& schema) {
    schema.Required("_shakeTarget", &Shakeable::_shakeTarget)
        .Field("_shakeThreshold", &Shakeable::_shakeThreshold)
        .Field("_sweyThreshold", &Shakeable::_sweyThreshold)
        .Field("_soundKey", &Shakeable::_soundKey);
}

void Shakeable::OnCreate() {
    // Without this the first update would measure a jump from the world's origin and take it for a
    // shake.
    _prevPos = _shakeTarget->Position();
}

// What counts is how the motion changes, so a steady sweep gathers nothing. The thresholds of the scenes were chosen
// for the displacement of a standard frame multiplied by its length; the motion is measured as that displacement
// would be, from the speed, so that a shake gathers as much in a second at any frame rate.
void Shakeable::Update() {
    const float dt = Time::Delta();
    // Avoids dividing by zero. The previous position is left alone, so any movement in such a
    // frame is counted in the next one.
    if (dt <= 0.0f) return;
    const Vec3 position = _shakeTarget->Position();
    const Vec3 delta = position - _prevPos;
    // `Abs` drops the direction, so a reversal at equal speed adds nothing by itself; slowing down
    // and speeding up are what count.
    const Vec3 motion = Abs(delta) / dt * (kStandardFrameTime * kStandardFrameTime);
    const Vec3 change = motion - _prevVelocity;

    // Compares squares to save a root: the default 1600 is a speed of 40 units a second. A sound
    // still playing is not started again.
    if (!_soundSource.IsPlaying() && _sweyThreshold <= SquaredLength(delta) / (dt * dt)) {
        _soundSource = System::SystemManager::Instance()->Sound().PlaySE(_soundKey, &GetTransform());
    }

    // Power never fades, so weak shakes add up over time. With the default threshold of 1,
    // gathered power of (0.6, 0.8, 0) gives 0.36 + 0.64 = 1 and spawns; it then restarts from
    // zero, and any excess is lost.
    _power += Abs(change);
    _prevVelocity = motion;
    _prevPos = position;
    if (SquaredLength(_power) >= _shakeThreshold) {
        _power = Vec3(0.0f);
        OnSpawned(*this, true);
    }
}

void PalmTree::Describe(Schema<PalmTree>& schema) {
    schema.Field("_anchors", &PalmTree::_anchors).Field("_fruits", &PalmTree::_fruits);
}

void PalmTree::OnEnable() {
    const std::size_t count = std::min(_anchors.size(), _fruits.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (!_anchors[index] || !_fruits[index]) continue;
        Body* fruit = _fruits[index];
        _anchors[index]->GetObject().AddComponent<FixedJoint>(
            [fruit](FixedJoint& joint) { joint.SetConnectedBody(fruit); });
    }
}

void PalmTree::OnDisable() {
    for (std::size_t index = 0; index < _anchors.size(); ++index) {
        if (!_anchors[index]) continue;
        for (FixedJoint* joint : _anchors[index]->GetComponents<FixedJoint>()) {
            // A joint already switched off is passed over, and only one is removed per entry,
            // matching the one that `OnEnable` adds. Two entries with the same anchor thus each
            // take a joint of their own.
            if (!joint->IsEnabled()) continue;
            joint->SetEnabled(false);
            joint->DestroyComponent();
            break;
        }
        if (index < _fruits.size() && _fruits[index]) _fruits[index]->Halt();
    }
}

}  // namespace QZ::Gimmick
