/*
 * Takes a bomb from its lit fuse through the blast to its removal. `CatchFire` starts the fuse;
 * when that runs out, or when a lit contact bomb hits something, `Explosion` creates the blast and
 * waits for its end signal before the object is destroyed. A separate life countdown begins once
 * the bomb is neither bitten nor attached, and ends in `Death` without a blast. `_isCatchedFire`
 * lets only a lit bomb explode, and `_hasExploded` keeps it from being lit again.
 */
#include "gimmicks/bombs/Bomb.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "foundation/utility/ParticleSystemExtension.h"
#include "gimmicks/bombs/Explosion.h"
#include "gimmicks/fire/BurnManager.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

constexpr float kFuseSoundFade = 0.5f;  ///< seconds
constexpr float kRemoveDelay = 2.0f;    ///< seconds from the end of the blast

}  // namespace

void Bomb::Describe(Schema<Bomb>& schema) {
    schema.Field("_type", &Bomb::_type)
        .Field("_timeToExplosion", &Bomb::_timeToExplosion)
        .Field("_catchFireEffect", &Bomb::_catchFireEffect)
        .Required("_explosion", &Bomb::_explosion)
        .Field("_bombMesh", &Bomb::_bombMesh)
        .Field("_bombCollider", &Bomb::_bombCollider)
        .Field("_fuseCollider", &Bomb::_fuseCollider)
        .Field("_lifeTime", &Bomb::_lifeTime)
        .Operation("CatchFire", &Bomb::CatchFire)
        .Operation("PuttingOut", &Bomb::PuttingOut)
        .Operation("Explosion", &Bomb::Explosion)
        .Operation("Death", &Bomb::Death);
}

// A bomb may lack a bite interaction or a connector. The handlers below treat a missing one as not
// bitten or not attached.
void Bomb::SetUp() {
    _biteInteraction = GetComponentInChildren<Action::BiteInteraction>(Inactive::Include);
    if (_biteInteraction) {
        _biteInteraction->OnBitten.Add(this, &Bomb::OnBittenHandler);
        _biteInteraction->OnUnBitten.Add(this, &Bomb::OnUnBittenHandler);
    }
    _treeNutsConnector = GetComponentInParents<TreeNutsConnector>(Inactive::Include);
    if (_treeNutsConnector) _treeNutsConnector->OnJointKill.Add(this, &Bomb::OnJointKillHandler);
}

void Bomb::Start() {
    if (_fuseCollider) _fuseCollider->OnEnter.Add(this, &Bomb::CheckBurnable);
}

void Bomb::OnDestroy() {
    // Stopped at once rather than faded, because the bomb is going away.
    _loopSE.Stop();
    _loopSE = {};
    // `OnEndExplosionHandler` and `Death` have already called `Remove` by the time the object is
    // destroyed, so `Remove` must accept a bomb that is no longer held.
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
}

void Bomb::CheckBurnable(Object& hitObj) {
    if (hitObj.GetComponent<BurnCaster>()) CatchFire();
}

void Bomb::CatchFire() {
    // Touching fire again neither restarts a running fuse nor lights a bomb that has gone off.
    if (_isCatchedFire || _hasExploded) return;
    // Lit before the fuse runs, so that a fuse of a frame or less goes off at once.
    _isCatchedFire = true;
    SafePlay(_catchFireEffect);
    SystemManager& hub = *SystemManager::Instance();
    hub.Event().SendEvent(GimmickEventKey::BOMB_IGNITION, &GetTransform());
    FadeFuseSound();
    // The handle has to be stored before the fuse starts: if the fuse goes off at once,
    // `Explosion` needs it to fade the sound.
    _loopSE = hub.Sound().PlaySE(SoundKey::SE_GIMMICK_BOM_IGNITION, &GetTransform());
    RestartRoutine(_fuse, FuseCountdown(_timeToExplosion));
}

Routine Bomb::FuseCountdown(float time) {
    // The current frame counts too. With 0.05 seconds and frames of 0.02, 0.03 and 0.01 are left
    // after the first two steps, and the third ends the fuse.
    for (time -= Time::Delta(); time > 0.0f; time -= Time::Delta()) co_await NextFrame();
    Explosion();
}

// The time already burnt is not kept, so a bomb lit again starts with the full `_timeToExplosion`.
void Bomb::PuttingOut() {
    SafeStop(_catchFireEffect);
    _fuse.Stop();
    _fuse = {};
    _isCatchedFire = false;
    FadeFuseSound();
}

void Bomb::Explosion() {
    // Tests and clears in one step. An unlit bomb does nothing, and a second call, such as from
    // another collision, returns here.
    if (!std::exchange(_isCatchedFire, false)) return;
    _hasExploded = true;
    _fuse.Stop();
    if (_bombMesh) _bombMesh->SetEnabled(false);
    if (_bombCollider) _bombCollider->SetEnabled(false);
    if (_fuseCollider) {
        if (const auto fuse = _fuseCollider->GetComponent<Collider>()) fuse->SetEnabled(false);
    }
    // With nothing to land on, the hidden bomb would carry its blast away.
    if (const auto body = GetComponent<Body>()) {
        body->Halt();
        body->SetKinematic(true);
    }

    // The blast is made a child of the bomb, so the bomb is only hidden and switched off for now
    // and must outlive it.
    Object& blast = Instantiate(*_explosion, GetTransform().Position(), kIdentity, &GetTransform());
    // Inside this class the bare name `Explosion` means the method, so the component is named
    // through its namespace.
    if (const auto explosion = blast.GetComponent<Gimmick::Explosion>()) {
        // Added before `DoExplosion`, so that an end raised during that call is heard as well.
        explosion->OnEndExplosion.Add(this, &Bomb::OnEndExplosionHandler);
        explosion->DoExplosion();
    } else {
        ReportError("_explosion has no Explosion at its root");
    }

    SafeStop(_catchFireEffect);
    FadeFuseSound();
    // The blast ends the snake's action whether or not it was holding this bomb, unlike `Death`.
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
    SystemManager& hub = *SystemManager::Instance();
    hub.Event().SendEvent(GimmickEventKey::BOMB_EXPLOSION, GetTransform().Position(), GetTransform().Rotation());
    hub.Sound().PlaySE(SoundKey::SE_GIMMICK_BOM_EXPLOSION, &GetTransform());
}

void Bomb::OnEndExplosionHandler() {
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
    GetObject().Destroy(kRemoveDelay);
}

void Bomb::Death() {
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
    SystemManager::Instance()->Effect().RentalObject(EffectKey::BOMB_LOST, GetTransform().Position(),
                                                     GetTransform().Rotation());
    const SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    // The action is ended only if the snake has this very bomb in its bite.
    if (snake != nullptr && snake->GetJointController().IsBitedObject(&GetTransform())) {
        SnakeControllerBase::GetSnakeController()->ForceFinishAction();
    }
    GetObject().Destroy();
}

void Bomb::OnCollision(const Collision& /*collision*/) {
    // A contact bomb that is not lit can be knocked about without going off.
    if (_isCatchedFire && _type == BombType::Contact) Explosion();
}

void Bomb::OnBittenHandler() {
    // The elapsed time is dropped: letting go later starts the countdown from the full
    // `_lifeTime`.
    _life.Stop();
}

void Bomb::OnUnBittenHandler() {
    // A bomb let go while still attached does not age. `OnJointKillHandler` starts the countdown
    // when the joint goes.
    if (!_treeNutsConnector || _treeNutsConnector->HasLeaved()) RestartRoutine(_life, LifeCountdown(_lifeTime));
}

void Bomb::OnJointKillHandler() {
    // The counterpart of `OnUnBittenHandler`: if the joint goes while the bomb is bitten, the
    // countdown waits for the release. Whichever comes last starts it.
    if (!_biteInteraction || !_biteInteraction->IsBited()) RestartRoutine(_life, LifeCountdown(_lifeTime));
}

Routine Bomb::LifeCountdown(float time) {
    for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) co_await NextFrame();
    Death();
}

void Bomb::FadeFuseSound() {
    // The exchange empties `_loopSE` as it passes the handle on, so a second call does nothing.
    if (_loopSE) SystemManager::Instance()->Sound().StopSE(std::exchange(_loopSE, {}), kFuseSoundFade);
}

}  // namespace QZ::Gimmick
