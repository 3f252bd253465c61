/*
 * Turns water and impacts into gimmick reactions. An emitter carrying WaterParticleCollision
 * forwards the number of particle hits to the IParticleCollisionOther on the struck object, and
 * the campfire and the plant take part only if that emitter's object is on the Water layer. The
 * campfire subtracts hits until it goes out, while the plant needs a single report and then waits
 * for its animation. The bomb works apart from this path: a collision or a fire trigger leads to
 * one burst, and its Update hides the mesh afterwards. State flags keep each of these outcomes
 * from running twice.
 */
#include "gimmicks/water/WaterBomb.h"

#include "core/hub/SystemManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/utility/ParticleSystemExtension.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "keys/LayerDef.h"
#include "keys/TagDef.h"
#include "snake/SnakeControllerBase.h"
#include "snake/interactions/IInteraction.h"
#include "snake/travel/IPonPonCollider.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

constexpr float kSplashLift = 2.0f;    ///< along the hit's normal
constexpr float kDestroyDelay = 3.0f;  ///< seconds

// The sender is the emitter's object, so it is the emitter's layer that decides, not that of the
// object struck.
bool IsWater(const Object& sender) {
    return sender.Layer() == LayerDef::Water;
}

}  // namespace

void WaterParticleCollision::Start() {
    _particleSystem = GetComponent<ParticleSystem>();
    if (_particleSystem) _particleSystem->OnCollision.Add(this, &WaterParticleCollision::OnParticleCollision);
}

void WaterParticleCollision::OnParticleCollision(Object& other, std::span<const ParticleCollision> hits) {
    // The receiver must sit on the struck object itself, as parents are not searched. Anything
    // without one ignores the water.
    if (const auto receiver = other.GetComponent<IParticleCollisionOther>()) {
        receiver->ReceiveCollisionEvent(GetObject(), static_cast<int>(hits.size()));
    }
}

void WaterBomb::Describe(Schema<WaterBomb>& schema) {
    schema.Required("_effectParent", &WaterBomb::_effectParent)
        .Field("_tree", &WaterBomb::_tree)
        .Field("_cashedRenderer", &WaterBomb::_cashedRenderer)
        .Field("_freezeBodies", &WaterBomb::_freezeBodies);
}

void WaterBomb::Start() {
    _cashedCollider = GetComponent<Collider>();
    // Inactive children are included, so effects that are switched off at this moment are still in
    // the list when the burst plays it.
    _particles = _effectParent->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    // A tree set in the scene data wins; the search through the parents only fills an empty
    // reference.
    if (!_tree) _tree = GetComponentInParents<TreeNutsConnector>(Inactive::Include);
    _hasStarted = true;
}

void WaterBomb::OnCollisionEnter(const Collision& collision) {
    // The snake that carries it never bursts it.
    const Object& other = collision.otherObject;
    // Either test alone spares the bomb: the Player layer whatever the tag, or the
    // NonBombCollision tag on whatever layer.
    if (other.Layer() == LayerDef::Player || TagDef::IsTagSplits(other.Tag(), TagDef::NonBombCollision)) return;
    Explosion(true, collision.point, collision.normal);
}

void WaterBomb::OnTriggerEnter(Collider& other) {
    // A trigger gives no contact point, so the zero vectors are only placeholders that the false
    // flag keeps from being read.
    if (TagDef::IsTagSplits(other.GetObject().Tag(), TagDef::Fire)) Explosion(false, {}, {});
}

void WaterBomb::Explosion(bool hitPointEnable, const Vec3& hitPoint, const Vec3& hitNormal) {
    // Two contacts in one step are one burst.
    if (std::exchange(_hasBurst, true)) return;
    // The particle list and the collider are gathered in Start, so a burst before it skips the
    // splash but still leaves the tree, sounds and destroys the object.
    if (_hasStarted) {
        for (const Ref<ParticleSystem>& particles : _particles) SafePlay(particles);
        Transform& splash = _effectParent->GetTransform();
        // A hit at height 1 on level ground, with normal (0, 1, 0), puts the splash at height 1 +
        // 1 * 2 = 3.
        if (hitPointEnable) splash.SetPosition(hitPoint + hitNormal * kSplashLift);
        // The rotation comes from fixed axes and not from the normal, so a hit on a wall turns the
        // splash the same way as one on the floor.
        splash.SetRotation(LookRotation(kUp, kRight));
        // Zero arms the timer, which rests at -1. The next Update with a positive time step takes
        // it below zero and hides the mesh.
        _meshDisableTimer = 0.0f;
        if (_cashedCollider) _cashedCollider->SetEnabled(false);
        for (const Ref<Body>& body : _freezeBodies) {
            if (body) body->SetKinematic(true);
        }
        SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
        if (snake != nullptr && snake->IsBited()) snake->ForceFinishAction();
    }
    // A nut that has already left its tree must not leave it a second time.
    if (_tree && !_tree->HasLeaved()) _tree->LeaveTree();
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_OBJ_WATERFLOWER_CRASH, GetTransform().Position(),
                                              GetTransform().Rotation());
    // The delay keeps the object alive long enough for Update to hide the mesh.
    GetObject().Destroy(kDestroyDelay);
}

void WaterBomb::Update() {
    if (_meshDisableTimer < 0.0f) return;
    _meshDisableTimer -= Time::Delta();
    // The timer is now negative again, so the early return above stops this from running a second
    // time.
    if (_meshDisableTimer < 0.0f && _cashedRenderer) _cashedRenderer->SetEnabled(false);
}

void CampFire::Describe(Schema<CampFire>& schema) {
    schema.Field("HP", &CampFire::HP)
        .Field("_particleSystem", &CampFire::_particleSystem)
        .Field("_disableCollider", &CampFire::_disableCollider)
        .Field("_enable", &CampFire::_enable)
        .Event("OnFireOut", &CampFire::OnFireOut)
        .Operation("Test", &CampFire::Test);
}

void CampFire::ReceiveCollisionEvent(Object& sender, int hitNum) {
    if (IsWater(sender)) ReceiveWater(hitNum);
}

void CampFire::ReceiveWater(int hitNum) {
    // Water counts only while the flames are playing, and _enable makes the fire go out once.
    if (!_enable || !_particleSystem || !_particleSystem->IsPlaying()) return;
    HP -= hitNum;
    // Zero still burns: with the default of 10, ten hits leave 0 and the eleventh gives -1 and
    // puts it out.
    if (HP >= 0) return;
    // Cleared before the signal below, so a listener that sends more water back gets no second
    // extinguishing.
    _enable = false;
    _particleSystem->Stop();
    auto& sound = SystemManager::Instance()->Sound();
    sound.PlaySE(SoundKey::SE_GIMMICK_FIRE_OUT, GetTransform().Position(), GetTransform().Rotation());
    sound.PlaySE(SoundKey::JNG_GIMMICK_CLEAR, GetTransform().Position(), GetTransform().Rotation());
    if (_disableCollider) _disableCollider->SetEnabled(false);
    OnFireOut();
}

void CampFire::OnEnable() {
    // HP stays negative once the fire is out, so enabling the object again stops the flames
    // instead of relighting them.
    if (HP < 0 && _particleSystem) _particleSystem->Stop();
}

void Jack::Describe(Schema<Jack>& schema) {
    schema.Event("OnGrowBegin", &Jack::OnGrowBegin)
        .Event("OnGrown", &Jack::OnGrown)
        .Field("_grownSoundKey", &Jack::_grownSoundKey)
        .Field("_animator", &Jack::_animator)
        .Field("_idleEffect", &Jack::_idleEffect)
        .Field("_growUpEffects", &Jack::_growUpEffects)
        .Operation("GrowAtOnce", &Jack::GrowAtOnce);
}

void Jack::Start() {
    // GrowAtOnce may have run before Start; the colliders must then stay enabled, since nothing
    // would open them later.
    if (_status == Status::GrowUpEnd) return;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        const Object& object = collider->GetObject();
        // Colliders tagged Cannon are left alone and work before the plant has grown.
        if (TagDef::IsTagSplits(object.Tag(), TagDef::Cannon)) continue;
        if (!object.GetComponent<Action::IMoveInteraction>() && !object.GetComponent<Action::IPonPonCollider>())
            continue;
        collider->SetEnabled(false);
        // Only colliders switched off here are remembered, so growing enables these and touches no
        // others.
        _colliders.push_back(collider);
    }
}

void Jack::ReceiveCollisionEvent(Object& sender, int /*hitNum*/) {
    // The animator is checked here because GrowUp and Update use it unchecked. Leaving Idle makes
    // later water have no effect.
    if (_status == Status::Idle && IsWater(sender) && _animator) GrowUp();
}

void Jack::GrowUp() {
    _animator->SetBool("hitwater", true);
    _status = Status::GrowUpBegin;
    if (_idleEffect) _idleEffect->GetObject().SetActive(false);
    for (const Ref<ParticleSystem>& effect : _growUpEffects) {
        if (effect) effect->GetObject().SetActive(true);
    }
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_OBJ_WATERFLOWER_GROW, &GetTransform());
    OnGrowBegin();
}

void Jack::GrowAtOnce() {
    // Also cuts short a growth in progress: Update then sees GrowUpEnd and plays no grown sound
    // and sends no OnGrown.
    if (std::exchange(_status, Status::GrowUpEnd) == Status::GrowUpEnd) return;
    if (_animator) {
        _animator->SetBool("hitwater", true);
        // A normalized time of 1 is the end of the clip, so the plant shows its final pose without
        // playing the growth.
        _animator->Play("grouth", 0, 1.0f);
    }
    if (_idleEffect) _idleEffect->GetObject().SetActive(false);
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->SetEnabled(true);
    }
}

void Jack::Update() {
    if (_status != Status::GrowUpBegin) return;
    const AnimatorStateInfo state = _animator->CurrentState(0);
    // The name is checked first because the animator can still be in an earlier state after the
    // bool is set, and that state's time says nothing about the growth.
    if (!state.IsName("grouth") || state.normalizedTime < 1.0f) return;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->SetEnabled(true);
    }
    // The colliders are open and the status is final before OnGrown, so listeners find the plant
    // ready for use.
    _status = Status::GrowUpEnd;
    SystemManager::Instance()->Sound().PlaySE(_grownSoundKey, &GetTransform());
    OnGrown();
}

}  // namespace QZ::Gimmick
