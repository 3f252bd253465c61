/*
 * Keeps a bite's held flag apart from its running state, and plays the sounds and effects that go
 * with it. Bite sets both; Unbite clears only the flag, and the action goes on running until the
 * owner raises OnUnbited. The two effect methods leave that state alone.
 */
#include "snake/actions/SnakeBiteActionBase.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Action {
namespace {

void Show(ParticleSystem& effect) {
    effect.GetObject().SetActive(true);
    effect.Play();
}

}  // namespace

void SnakeBiteActionBase::Describe(Schema<SnakeBiteActionBase>& schema) {
    schema.Required("_biteEffect", &SnakeBiteActionBase::_biteEffect)
        .Required("_forceUnbiteEffect", &SnakeBiteActionBase::_forceUnbiteEffect)
        .Operation("PlayBiteEffect", &SnakeBiteActionBase::PlayBiteEffect)
        .Operation("PlayForceUnBiteEffect", &SnakeBiteActionBase::PlayForceUnBiteEffect);
}

void SnakeBiteActionBase::SetOwner(SnakeControllerBase& owner) {
    SnakeActionBase::SetOwner(owner);
    owner.OnUnbited.Add(this, [this] { SetIsRunning(false); });
}

// The target and the joint type are not used here. A second bite while one is held returns before
// anything changes, so the first bite point stays.
bool SnakeBiteActionBase::Bite(const Vec3& pos, Transform* /*target*/, BiteTentionJointType /*jointType*/) {
    if (_isBited) return false;
    Log::Info("BiteTo: ({:.1f}, {:.1f}, {:.1f})", pos.x, pos.y, pos.z);
    _isBited = true;
    SetIsRunning(true);
    _targetPoint = pos;
    const Transform& own = GetTransform();
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_SNAKE_EXTEMD, own.Position(), own.Rotation());
    return true;
}

bool SnakeBiteActionBase::Unbite(bool /*force*/) {
    // Hands back the old flag while clearing it: after one bite, the first call returns true and
    // the next false.
    return std::exchange(_isBited, false);
}

void SnakeBiteActionBase::PlayBiteEffect() {
    Show(*_biteEffect);
    SystemManager& hub = *SystemManager::Instance();
    hub.Sound().PlaySE(SoundKey::SE_SNAKE_BITE, &GetTransform(), false);
    const Transform& jaws = _biteEffect->GetTransform();
    hub.Event().SendEvent(PlayerEventKey::BITING, jaws.Position(), jaws.Rotation());
}

void SnakeBiteActionBase::PlayForceUnBiteEffect() {
    // The effect stays where the bite broke, while the head flies back.
    Transform& place = _forceUnbiteEffect->GetTransform();
    // Once the effect is detached, later breaks skip this step and only move it to the jaws, whose
    // pose is taken from the bite effect.
    if (place.Parent() != nullptr) place.SetParent(nullptr);
    const Transform& jaws = _biteEffect->GetTransform();
    place.SetPose(jaws.Position(), jaws.Rotation());
    Show(*_forceUnbiteEffect);
    SystemManager::Instance()->Sound().GetRental(SoundKey::SE_SNAKE_GETOUT, &place, EventArgParameter::EventOnly);
}

}  // namespace QZ::Action
