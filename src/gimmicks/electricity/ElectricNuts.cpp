/*
 * Takes an electric nut from hanging to being used up or locked in a socket. Once its joint is
 * killed or the snake lets go of it, a countdown runs towards Dispose; a bite stops it, and
 * contact with a socket merely pauses it. While in contact, Update records velocities from which
 * IsSleeping tells whether the nut has come to rest. OnConnectCompleted then makes the state
 * final: _isConnectCompleted keeps later releases and disconnections from starting anything again.
 * A contact that ElectricCaster can react to ends in Dispose as well, after a spark.
 */
#include "gimmicks/electricity/ElectricNuts.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;
using QZ::System::SystemManager;
using Tuvesk::Vuvorire::Utility::ContactEventNotificator;

namespace QZ::Gimmick {
namespace {

// Ends the snake's action only if this very transform is what it has bitten, so a bite on
// something else is not interrupted.
void LetGoOf(const Transform& held) {
    const SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    if (snake != nullptr && snake->GetJointController().IsBitedObject(&held)) {
        SnakeControllerBase::GetSnakeController()->ForceFinishAction();
    }
}

}  // namespace

void ElectricNuts::Describe(Schema<ElectricNuts>& schema) {
    schema.Field("_lifeTime", &ElectricNuts::_lifeTime)
        .Field("_connectedColor", &ElectricNuts::_connectedColor)
        .Field("_sleepThreshold", &ElectricNuts::_sleepThreshold)
        .Operation("Dispose", &ElectricNuts::Dispose);
}

void ElectricNuts::OnCreate() {
    _electricCaster = GetComponentInChildren<ElectricCaster>(Inactive::Include);
    _biteInteraction = GetComponentInChildren<Action::BiteInteraction>(Inactive::Include);
    _contactNotificator = GetComponentInChildren<ContactEventNotificator>(Inactive::Include);
    if (!_electricCaster || !_biteInteraction || !_contactNotificator) {
        ReportError("an electric nut needs an ElectricCaster, a BiteInteraction and a ContactEventNotificator");
    }
    if (_contactNotificator) _contactNotificator->OnEnter.Add(this, &ElectricNuts::OnEnterHandler);
    _treeNutsConnector = GetComponentInParents<TreeNutsConnector>(Inactive::Include);
    if (_treeNutsConnector) _treeNutsConnector->OnJointKill.Add(this, &ElectricNuts::OnJointKillHandler);
    _rigid = GetComponent<Body>();
    // The search starts at the parent, so the nut's own body is not taken for the one it hangs
    // from.
    if (const Transform* parent = GetTransform().Parent()) _parentRigid = parent->GetComponentInParents<Body>();
    if (_biteInteraction) {
        _biteInteraction->OnBitten.Add(this, &ElectricNuts::OnBittenHandler);
        _biteInteraction->OnUnBitten.Add(this, &ElectricNuts::OnUnBittenHandler);
    }
}

void ElectricNuts::OnDestroy() {
    // Covers a nut destroyed without Dispose; after Dispose this is a second Remove for the same
    // nut.
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
}

void ElectricNuts::OnJointKillHandler() {
    // While bitten, the countdown is left for OnUnBittenHandler to start.
    if (!_biteInteraction || !_biteInteraction->IsBited()) StartLifeCountdown();
}

void ElectricNuts::OnBittenHandler() {
    _life.Stop();
}

void ElectricNuts::OnUnBittenHandler() {
    // A nut that powers its socket lives on: being let go of there starts nothing.
    if (_isConnectCompleted || (_treeNutsConnector && !_treeNutsConnector->HasLeaved())) return;
    if (_parentRigid) _parentRigid->DestroyComponent();
    StartLifeCountdown();
}

void ElectricNuts::StartLifeCountdown() {
    // RestartRoutine begins from zero, so each release grants the full _lifeTime again.
    if (!_isConnectCompleted) RestartRoutine(_life, LifeCountdown(_lifeTime));
}

// Time in a socket is not counted, but time already spent is kept: with 5 s allowed and 3 s
// elapsed, a nut that touches a socket and leaves it has 2 s left.
Routine ElectricNuts::LifeCountdown(float time) {
    float elapsed = _isCountdownStopped ? 0.0f : Time::Delta();
    while (elapsed < time) {
        co_await NextFrame();
        if (!_isCountdownStopped) elapsed += Time::Delta();
    }
    Dispose();
}

void ElectricNuts::OnEnterHandler(Object& target) {
    if (_isDisposed || !_electricCaster || !ElectricCaster::CanReact(target)) return;
    _electricCaster->Spark();
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_OBJ_ELECTFLOWER_CRASH, GetTransform().Position(),
                                              GetTransform().Rotation());
    Dispose();
}

void ElectricNuts::Dispose() {
    // Contacts, the countdown and ForceDestroy can all lead here; the exchange lets the first call
    // through and turns later ones into no-ops.
    if (std::exchange(_isDisposed, true)) return;
    Log::Info("Will destroy the electric cabbage automatically. {}", GetObject().Name());
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
    SystemManager::Instance()->Effect().RentalObject(EffectKey::BOMB_LOST, GetTransform().Position(),
                                                     GetTransform().Rotation());
    // The snake has to release the nut while its transform still exists to be compared.
    LetGoOf(GetTransform());
    GetObject().Destroy();
}

void ElectricNuts::OnConnect(ElectricConnector& /*connector*/) {
    _isCountdownStopped = true;
    _isConnected = true;
}

void ElectricNuts::OnDisconnect(ElectricConnector& /*connector*/) {
    if (_isConnectCompleted) return;
    _isCountdownStopped = false;
    _isConnected = false;
}

void ElectricNuts::Update() {
    if (!_isConnected || _isConnectCompleted || !_rigid) return;
    // The index starts at -1, so the first sample goes to slot 0; after slot 9 it wraps round and
    // overwrites the oldest.
    _sampleIndex = (_sampleIndex + 1) % static_cast<int>(_sampleVelocities.size());
    _sampleVelocities[_sampleIndex] = _rigid->Velocity();
}

// Averages velocities as vectors, so a nut that rocks back and forth cancels out to nearly
// nothing. Zero entries are skipped because unfilled slots hold zero too; with no other entries
// the answer is false. The threshold applies to the square: a mean speed of 0.2 gives 0.04 and
// passes the default 0.05, while 0.3 gives 0.09 and does not.
bool ElectricNuts::IsSleeping() const {
    if (_rigid && _rigid->IsSleeping()) return true;
    Vec3 sum(0.0f);
    int count = 0;
    for (const Vec3& velocity : _sampleVelocities) {
        if (velocity == Vec3(0.0f)) continue;
        sum += velocity;
        ++count;
    }
    if (count == 0) return false;
    const float squared = glm::dot(sum / static_cast<float>(count), sum / static_cast<float>(count));
    Log::Info("Mean squared speed {}", squared);
    return squared <= _sleepThreshold;
}

void ElectricNuts::OnConnectCompleted(ElectricConnector& /*connector*/) {
    // Set before LetGoOf, so that an unbite raised by the release returns early instead of
    // starting the countdown.
    _isConnectCompleted = true;
    _life.Stop();
    // Locked in its socket, it is no longer loose.
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
    LetGoOf(GetTransform());
    if (_biteInteraction) _biteInteraction->DestroyComponent();
    // A kinematic body no longer answers to forces, which keeps the nut where it settled.
    if (_rigid) _rigid->SetKinematic(true);
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->SetStartColor(_connectedColor);
    }
}

}  // namespace QZ::Gimmick
