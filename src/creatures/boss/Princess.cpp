/*
 * Runs the two princesses of the boss battle. The first shows a help sign and plays the animation
 * of being eaten. The second counts the pulls on her and turns what happens to her into battle
 * events through signals bound in `Start`: the disconnect posts RELEASE_PRINCESS, the end of her
 * flight leads to the talk, and the talk's end posts PRINCESS_TALK_END. Pulls can come in before
 * `Start` has run, so those her animator cannot take yet are counted and replayed from there.
 */
#include "creatures/boss/Princess.h"

#include "core/hub/SystemManager.h"
#include "core/talk/TalkController.h"
#include "creatures/captives/StagePrincessEroiBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "foundation/routines/DelayInvoker.h"
#include "gimmicks/joints/JointConnector.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;
using QZ::System::SystemManager;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::AI {

namespace {

constexpr int kBeEatenHash = NameHash("BeEaten");
constexpr int kNextAnimHash = NameHash("Next");

// Gives null when the template or the anchor is missing, which is why every use of `_helpSign`
// tests it first. The anchor's pose is read once, at this call.
Ref<Object> PlaceHelpSign(const Asset<Template>& sign, const Transform* anchor) {
    if (!sign || anchor == nullptr) return nullptr;
    return &Instantiate(*sign, anchor->Position(), anchor->Rotation());
}

}  // namespace

void PrincessEloi::Describe(Schema<PrincessEloi>& schema) {
    schema.Field("_helpSignPrefab", &PrincessEloi::_helpSignPrefab)
        .Field("_helpSignAnchor", &PrincessEloi::_helpSignAnchor)
        .Field("_animator", &PrincessEloi::_animator)
        .Operation("HideHelpSign", &PrincessEloi::HideHelpSign)
        .Operation("Hide", &PrincessEloi::Hide)
        .Operation("BeEaten", &PrincessEloi::BeEaten);
}

void PrincessEloi::Start() {
    _helpSign = PlaceHelpSign(_helpSignPrefab, _helpSignAnchor.Get());
}

void PrincessEloi::HideHelpSign() {
    if (_helpSign) _helpSign->SetActive(false);
}

void PrincessEloi::BeEaten() {
    if (_animator) _animator->SetTrigger(kBeEatenHash);
}

// The two `Required` references are used untested in `StartTalk` and `PreRelease`; the `Field`
// ones may be left out, so they are tested before use.
void LastPrincessEloi::Describe(Schema<LastPrincessEloi>& schema) {
    schema.Field("_helpSignPrefab", &LastPrincessEloi::_helpSignPrefab)
        .Field("_helpSignAnchor", &LastPrincessEloi::_helpSignAnchor)
        .Required("_princessBody", &LastPrincessEloi::_princessBody)
        .Required("_talkController", &LastPrincessEloi::_talkController)
        .Field("_connectableEventNotificator", &LastPrincessEloi::_connectableEventNotificator)
        .Operation("Show", &LastPrincessEloi::Show)
        .Operation("Hide", &LastPrincessEloi::Hide);
}

void LastPrincessEloi::Start() {
    if (_connectableEventNotificator) {
        _connectableEventNotificator->OnDisconnect.Add(this, &LastPrincessEloi::OnDisconnectHandler);
    }
    _helpSign = PlaceHelpSign(_helpSignPrefab, _helpSignAnchor.Get());
    // Searches inactive children too, as she may be hidden by parts. Her `OnReleased` fires when
    // her flight to the player has ended, not when the joint lets go.
    _princessEloiBehaviour = GetComponentInChildren<Pelmu::StagePrincessEroiBehavior>(Inactive::Include);
    if (_princessEloiBehaviour) _princessEloiBehaviour->OnReleased.Add(this, &LastPrincessEloi::OnReleasedHandler);
    _talkController->OnEnd.Add(this, &LastPrincessEloi::OnTalkEndHandler);
    FindParts();
    // Two pulls made while she was hidden leave `_pendingPulls` at 2, and the routine then sets
    // the trigger on two successive frames.
    if (_pendingPulls > 0) StartRoutine(DeliverPendingPulls());
}

// `_princessEloiBehaviour` is found only in `Start`, so it is still null here if that never ran.
void LastPrincessEloi::OnDestroy() {
    if (_connectableEventNotificator) _connectableEventNotificator->OnDisconnect.RemoveAll(this);
    if (_princessEloiBehaviour) _princessEloiBehaviour->OnReleased.RemoveAll(this);
    if (_talkController) _talkController->OnEnd.RemoveAll(this);
}

// Looks up only what is still null, so `Pull` can call it each time, even before `Start`.
void LastPrincessEloi::FindParts() {
    if (!_animator) _animator = GetComponentInChildren<Animator>(Inactive::Include);
    if (!_particle) _particle = GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

// Hands the body over to the physics, which does not move a kinematic one.
void LastPrincessEloi::PreRelease() {
    _princessBody->SetKinematic(false);
}

void LastPrincessEloi::Pull() {
    FindParts();
    // Counts every pull, delivered or not, while `_pendingPulls` holds only those waiting. Two
    // pulls while hidden and one once she is active make `PullCount()` 3, of which 2 go through
    // the routine.
    ++_pullCount;
    if (_particle) _particle->Play();
    if (_animator && _animator->IsActiveAndEnabled()) {
        _animator->SetTrigger(kNextAnimHash);
    } else {
        ++_pendingPulls;
    }
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_BOSS_ESCAPE, &GetTransform());
}

// One a frame, so that each is a step of its own through her graph.
Routine LastPrincessEloi::DeliverPendingPulls() {
    // The count drops only after the frame has passed. It runs down to zero even without an
    // animator, so the loop ends either way.
    for (; _pendingPulls > 0; --_pendingPulls) {
        if (_animator) _animator->SetTrigger(kNextAnimHash);
        co_await NextFrame();
    }
}

void LastPrincessEloi::HideHelpSign() {
    if (_helpSign) _helpSign->SetActive(false);
}

void LastPrincessEloi::StartTalk() {
    _talkController->StartTalk();
    PostKingMolochEvent(KingMolochEventKey::PRINCESS_TALK_START);
}

void LastPrincessEloi::OnDisconnectHandler() {
    Log::Info("Disconnected.");
    HideHelpSign();
    PostKingMolochEvent(KingMolochEventKey::RELEASE_PRINCESS);
}

// The talk waits for her call for help to end; with no sound to wait for, it starts at once. A delay outlived by her
// scene does nothing.
void LastPrincessEloi::OnReleasedHandler() {
    const auto jingle = SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_PRINCESS_HELP, &GetTransform());
    const auto source = jingle.Source();
    // A missing source, a missing clip and a clip of length 0 all give 0 and start the talk within
    // this call; a clip of 2.5 seconds holds it back for 2.5 seconds.
    const float delay = source && source->Clip() ? source->Clip()->Length() : 0.0f;
    if (delay <= 0.0f) {
        StartTalk();
        return;
    }
    DelayInvoker(this, delay, WhileAlive(this, [this] { StartTalk(); }));
}

void LastPrincessEloi::OnTalkEndHandler() {
    PostKingMolochEvent(KingMolochEventKey::PRINCESS_TALK_END);
}

}  // namespace QZ::AI
