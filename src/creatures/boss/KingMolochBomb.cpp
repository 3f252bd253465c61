/*
 * Ends a cannon's bomb in one of two ways: a live one leaves its contact to the base class, a
 * flagged one becomes a dud that lies for a while and then goes up in smoke. Both Explode and the
 * dud's LostEffect use Stop to take the bomb out of sight and out of the physics, then a delayed
 * Destroy.
 */
#include "creatures/boss/KingMolochBomb.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/utility/ParticleSystemExtension.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ::AI {

namespace {

constexpr float kRemoveDelay = 10.0f;   ///< seconds a spent bomb lingers, hidden, for its effects to end
constexpr float kFuseSoundFade = 0.5f;  ///< seconds

}  // namespace

void KingMolochBomb::Describe(Schema<KingMolochBomb>& schema) {
    schema.Base<Bomb>()
        .Field("_bomberPerticle", &KingMolochBomb::_bomberPerticle)
        .Field("_fireParticle", &KingMolochBomb::_fireParticle)
        .Field("_smokeParticle", &KingMolochBomb::_smokeParticle)
        .Field("_lostDuration", &KingMolochBomb::_lostDuration)
        .Field("_isUnexplodedBomb", &KingMolochBomb::_isUnexplodedBomb);
}

void KingMolochBomb::SetUp() {
    Bomb::SetUp();
    _type = QZ::Gimmick::BombType::Contact;
}

void KingMolochBomb::OnCollision(const Collision& collision) {
    // A dud keeps its collider until LostEffect calls Stop, so it can go on touching things. Those
    // contacts must neither start a second countdown nor reach the base class.
    if (_hasUnexploded) return;
    if (_isUnexplodedBomb) {
        Unexplode();
    } else {
        Bomb::OnCollision(collision);
    }
}

void KingMolochBomb::Unexplode() {
    _hasUnexploded = true;
    SafeStop(_fireParticle);
    StopSE();
    // Put out, the fuse no longer counts down, so the dud cannot go off later.
    PuttingOut();
    StartRoutine(LostEffect());
}

Routine KingMolochBomb::LostEffect() {
    // With a _lostDuration of 5 the dud lies visible for about 5 s and then stays hidden for
    // kRemoveDelay, so its object goes about 15 s after the contact.
    for (float elapsed = Time::Delta(); elapsed < _lostDuration; elapsed += Time::Delta()) co_await NextFrame();
    Stop();
    if (_smokeParticle) _smokeParticle->Play();
    GetObject().Destroy(kRemoveDelay);
}

void KingMolochBomb::Explode() {
    Stop();
    if (_bomberPerticle) _bomberPerticle->Play();
    SafeStop(_fireParticle);
    StopSE();
    GetObject().Destroy(kRemoveDelay);
}

void KingMolochBomb::Stop() {
    if (const auto body = GetComponent<Body>()) body->SetKinematic(true);
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (const auto mesh = GetComponentInChildren<MeshRenderer>()) mesh->SetEnabled(false);
}

void KingMolochBomb::StopSE() {
    // The exchange empties the handle as it passes it on, so a later call does not stop the same
    // sound again.
    if (_loopSE) SystemManager::Instance()->Sound().StopSE(std::exchange(_loopSE, {}), kFuseSoundFade);
}

}  // namespace QZ::AI
