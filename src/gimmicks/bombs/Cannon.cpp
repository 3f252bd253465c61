/*
 * Turns each bomb brought to the mouth into one lit shot. A contact sorts the arriving object,
 * takes it out of play and, for a bomb, raises the count of waiting loads. Update runs one
 * countdown at a time while loads wait, and the shot at its end lowers the count and arms the
 * cannon again. What flies out is a new copy of the bullet template, not the bomb that went in.
 */
#include "gimmicks/bombs/Cannon.h"

#include "core/hub/SystemManager.h"
#include "core/player/Anchor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "foundation/utility/ParticleSystemExtension.h"
#include "gimmicks/bombs/Bomb.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

void LetGo() {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
}

}  // namespace

void Cannon::Describe(Schema<Cannon>& schema) {
    schema.Field("_timeToFire", &Cannon::_timeToFire)
        .Field("_fireEffect", &Cannon::_fireEffect)
        .Required("_bullet", &Cannon::_bullet)
        .Field("_power", &Cannon::_power)
        .Required("_contactEventNotificator", &Cannon::_contactEventNotificator);
}

Vec3 Cannon::FireDirection() const {
    return _fireAnchor ? _fireAnchor->Forward() : GetTransform().Forward();
}

// Read from the template, so it can be asked before a shot exists. Only x is read, which describes
// a bullet scaled evenly.
float Cannon::BulletScale() const {
    return _bullet->Root().GetTransform().LocalScale().x;
}

void Cannon::Start() {
    _contactEventNotificator->OnEnter.Add(this, &Cannon::CheckSettable);
    _fireAnchor = GetComponentInChildren<System::Anchor>(Inactive::Include);
    if (!_fireAnchor) ReportError("a cannon needs an Anchor on it or below it to fire from");
}

void Cannon::CheckSettable(Object& obj) {
    if (CanSet(obj)) {
        SetInitiator(obj);
    } else {
        SpitOut(obj);
    }
}

// Inactive bombs count too, so a repeat contact of a load already switched off is still sorted as
// a bomb and then stopped in Swallow, where it adds nothing.
bool Cannon::CanSet(const Object& obj) const {
    return obj.GetComponentInChildren<Bomb>(Inactive::Include) != nullptr;
}

bool Cannon::Swallow(Object& obj) {
    // Each of an object's colliders enters on its own, perhaps in one step; it is one load.
    if (!obj.IsActive()) return false;
    obj.SetActive(false);
    obj.Destroy();
    return true;
}

void Cannon::SetInitiator(Object& obj) {
    LetGo();
    if (!Swallow(obj)) return;
    ++_initiatorCount;
    SystemManager& hub = *SystemManager::Instance();
    hub.Event().SendEvent(GimmickEventKey::CANNON_BOMB_SET, GetTransform().Position(), GetTransform().Rotation());
    hub.Sound().PlaySE(SoundKey::SE_GIMMICK_BOM_INTO, GetTransform().Position(), GetTransform().Rotation());
}

void Cannon::SpitOut(Object& obj) {
    LetGo();
    Swallow(obj);
}

void Cannon::Update() {
    if (!_canFire || _initiatorCount <= 0) return;
    // Armed before the countdown runs, so that a delay of a frame or less fires at once and arms again.
    _canFire = false;
    RestartRoutine(_countdown, FireCountdown(_timeToFire));
}

// Takes off the starting frame's time first: 1.0 s at 0.25 s a frame leaves 0.75, 0.5, 0.25 and
// then 0, so it waits three times and fires on the fourth frame.
Routine Cannon::FireCountdown(float time) {
    for (time -= Time::Delta(); time > 0.0f; time -= Time::Delta()) co_await NextFrame();
    Fire();
}

void Cannon::Fire() {
    const Vec3 position = _fireAnchor ? _fireAnchor->Position() : GetTransform().Position();
    const Quat rotation = _fireAnchor ? _fireAnchor->Rotation() : GetTransform().Rotation();
    Object& bullet = Instantiate(*_bullet, position, rotation);
    if (const auto body = bullet.GetComponent<Body>()) {
        body->AddForce(glm::normalize(FireDirection()) * _power, ForceMode::Impulse);
    }

    const Ref<Bomb> bomb = bullet.GetComponentInChildren<Bomb>(Inactive::Include);
    // Only a bullet with a bomb in it uses up a load and arms the cannon; the next countdown is
    // then started by Update.
    if (bomb) {
        bomb->CatchFire();
        SafePlay(_fireEffect);
        --_initiatorCount;
        _canFire = true;
    }
    SystemManager& hub = *SystemManager::Instance();
    hub.Sound().PlaySE(SoundKey::SE_GIMMICK_SHOT, &GetTransform());
    hub.Event().SendEvent({GimmickEventKey::CANNON_BOMB_FIRE, this, bomb});
}

}  // namespace QZ::Gimmick
