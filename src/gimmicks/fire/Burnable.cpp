/*
 * Implements the burnable that BurnManager drives, along with the components that react to its
 * end. Burn uses up the smouldering time first and the fire time after ignition; the manager
 * watches both and calls the matching events. On ignition the object becomes a fire source itself,
 * which is how fire spreads. At the end it notifies its surroundings and goes inactive, and
 * Burnout reports once no burnable that it gathered is left.
 */
#include "gimmicks/fire/Burnable.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/utility/ParticleSystemExtension.h"
#include "gimmicks/fire/BurnManager.h"
#include "gimmicks/utility/Surroundings.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

constexpr float kSmokeFade = 1.0f;  ///< seconds

}  // namespace

void BurnableBehaviour::Describe(Schema<BurnableBehaviour>& schema) {
    schema.Event("OnBurnStarted", &BurnableBehaviour::OnBurnStarted)
        .Event("OnBurnEnded", &BurnableBehaviour::OnBurnEnded);
}

void Burnable::Describe(Schema<Burnable>& schema) {
    schema.Base<BurnableBehaviour>()
        .Required("_burnEffect", &Burnable::_burnEffect)
        .Field("_preBurnEffect", &Burnable::_preBurnEffect)
        .Field("_burningTime", &Burnable::_burningTime)
        .Field("_burnedWaitTime", &Burnable::_burnedWaitTime);
}

void Burnable::OnCreate() {
    _burnedTime = _startBurnedTime = _burnEffect->Duration() + _burnedWaitTime;
    _burning = GetComponent<IBurning>();
}

void Burnable::Burn(float time) {
    if (!IsBurning()) {
        _burningTime -= time;
        return;
    }
    _burnedTime -= time;
    // The divisor is the effect's duration alone. With a 3 s effect and a 2 s wait, _burnedTime
    // starts at 5; at 3.5 the progress is 0.5, and at 0 it is about 1.67.
    if (_burning) _burning->Burning((_startBurnedTime - _burnedTime) / (_startBurnedTime - _burnedWaitTime));
}

void Burnable::OnPreBurnStart() {
    SafePlay(_preBurnEffect);
    // Releases the sound of an earlier touch before its handle is overwritten, as otherwise
    // nothing could stop it.
    FadeSmokeSound();
    _smokeSoundSource =
        SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_SMOKE, &GetTransform(), false, kSmokeFade);
}

void Burnable::OnPreBurnEnd() {
    SafeStop(_preBurnEffect);
    FadeSmokeSound();
}

void Burnable::OnBurnStart() {
    BurnableBehaviour::OnBurnStart();
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_FIRE, &GetTransform(), false);
    SafeStop(_preBurnEffect);
    _burnEffect->Play();
    FadeSmokeSound();

    // From now on, burnables that touch this object are counted by the manager as touched by fire.
    GetObject().AddComponent<BurnCaster>();
    if (GetComponent<Body>()) return;
    // Triggers report scenery only to a body.
    GetObject().AddComponent<Body>([](Body& body) {
        // Kinematic and without gravity, so that burning scenery does not start to fall.
        body.SetKinematic(true);
        body.SetUseGravity(false);
    });
}

void Burnable::OnBurnEnd() {
    BurnableBehaviour::OnBurnEnd();
    if (const auto mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    FadeSmokeSound();
    // Listeners and surroundings are told while the object is still active.
    BurnNotifier::NotifyBurnout(*this);
    GetObject().SetActive(false);
}

void Burnable::FadeSmokeSound() {
    // The exchange empties the handle, so repeated calls on the way from smoke to burnout fade the
    // sound once.
    if (_smokeSoundSource) SystemManager::Instance()->Sound().StopSE(std::exchange(_smokeSoundSource, {}), kSmokeFade);
}

void Burnout::Describe(Schema<Burnout>& schema) {
    schema.Field("_needsInactiveWhenBurnout", &Burnout::_needsInactiveWhenBurnout)
        .Event("OnBurnouted", &Burnout::OnBurnouted);
}

void Burnout::OnCreate() {
    // The list is gathered once; burnables added later are not waited for.
    _burnables = GetComponentsInChildren<IBurnable>();
    for (const Ref<IBurnable>& burnable : _burnables) burnable->OnBurnEnded.Add(this, &Burnout::OnBurnEndedHandler);
}

void Burnout::OnBurnEndedHandler() {
    // A destroyed burnable counts as gone. Of three, the first two to burn out still find one
    // left, and the third raises the event.
    const auto isLeft = [](const IBurnable* burnable) { return burnable != nullptr && !burnable->HasBurned(); };
    if (_hasBurnouted || std::ranges::any_of(_burnables, isLeft)) return;
    _hasBurnouted = true;
    OnBurnouted();
    if (_needsInactiveWhenBurnout) GetObject().SetActive(false);
}

void BurnNotifier::NotifyBurnout(IBurnable& burnable) {
    NotifySurroundings(burnable, &IBurnableReceiver::OnBurnout);
}

}  // namespace QZ::Gimmick
