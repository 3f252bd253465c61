/*
 * Drives the boss fight as a state machine joined to animation, sound, barrier and bus events.
 * Outside causes enter through the context, which tests the current state's type and either
 * ignores the cause or sets a new state. The boss's own methods carry out the effects: they fire a
 * trigger or play a state, then sounds, barrier and events. Longer actions are split in two: a
 * method starts the clip, and an event or callback from the animation manager reports a later
 * moment of it. Start must run first, since it builds the brain, state machine and context that
 * the accessors dereference.
 */
#include "creatures/boss/KingMoloch.h"

#include "core/hub/SystemManager.h"
#include "creatures/boss/KingMolochAnimManager.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochBarrier.h"
#include "creatures/boss/KingMolochBomb.h"
#include "creatures/boss/KingMolochGuard.h"
#include "engine/animation/NameHash.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;

namespace QZ::AI {

namespace {

// The plain names are animator triggers, and those with "Base Layer." are full state paths. Both
// kinds are ints, so the compiler won't notice if a trigger hash is passed where SetTrigger or
// PlayState expects a path.
constexpr int kWakeUp = NameHash("WakeUp");
constexpr int kStartOpening = NameHash("StartOpening");
constexpr int kGuard = NameHash("Guard");
constexpr int kAngry = NameHash("Angry");
constexpr int kDamage = NameHash("Damage");
constexpr int kUvulaDamage = NameHash("UvulaDamage");
constexpr int kAttack = NameHash("Attack");
constexpr int kAnger = NameHash("Anger");
constexpr int kDying = NameHash("Dying");
constexpr int kDeath = NameHash("Death");
constexpr int kSleepState = NameHash("Base Layer.sleep");
constexpr int kWakeupState = NameHash("Base Layer.wakeup");
constexpr int kOpeningState = NameHash("Base Layer.opening");
constexpr int kGuardState = NameHash("Base Layer.guard");
constexpr int kIdleState = NameHash("Base Layer.idle");
constexpr int kDamage1State = NameHash("Base Layer.damage1");

}  // namespace

// --- context -------------------------------------------------------------------------------------------------------

template <class State>
bool KingMolochContext::Is() const {
    // A cast from a null state gives null, so with no state set this is false for whatever type is
    // asked. A class derived from State would match as well.
    return dynamic_cast<const State*>(_owner->FSM().State()) != nullptr;
}

// Is and To are private templates defined in this source file, which is enough because their
// callers are here too. A use from another source file would find no definition to instantiate.
template <class State, class... Args>
void KingMolochContext::To(Args&&... args) {
    // The new state is built from the arguments first, then its ownership passes to the state
    // machine.
    _owner->FSM().SetState(std::make_unique<State>(std::forward<Args>(args)...));
}

bool KingMolochContext::IsIdle() const {
    return Is<KingMolochLifeMaxState>() || Is<KingMolochLifeMinState>();
}

bool KingMolochContext::IsGurad() const {
    return Is<KingMolochGuardState>();
}

// Two states count as stunned, one for each half of the fight: ElectricShock enters the first from
// the LifeMax idle state, ImpactShock enters the second from the LifeMin one.
bool KingMolochContext::IsStun() const {
    return Is<KingMolochElectricShockState>() || Is<KingMolochStoneStatueShockState>();
}

bool KingMolochContext::IsDead() const {
    return Is<KingMolochDyingState>() || Is<KingMolochDeathState>();
}

bool KingMolochContext::IsAngry() const {
    return Is<KingMolochAngryState>();
}

// Bombs that hit outside a stun have no effect, since the first line drops them. The pointer is
// handed on to the new state, and the boss's Damage and Dying both accept null.
void KingMolochContext::Damage(KingMolochBomb* bomb) {
    if (!IsStun()) return;
    // Compares the life before this hit is counted. At exactly kTurn3Life the hit goes to the
    // dying state and not to one more damage state, so KingMoloch::Dying, not a decrement, brings
    // the life to 0.
    if (_owner->Life() == kTurn3Life) {
        To<KingMolochDyingState>(bomb);
    } else {
        To<KingMolochDamageState>(bomb);
    }
}

// Rampage does not lead straight back to idle: the first call moves it to the transition wait, and
// a second call, now from that state, picks the idle state. The pick follows the current life, so
// the life must be lowered before this is called.
void KingMolochContext::ReturnToIdle() {
    if (Is<KingMolochRampageState>()) {
        To<KingMolochTransitionWaitState>();
    } else if (TurnOfLife(_owner->Life()) == Turn::Third) {
        To<KingMolochLifeMinState>();
    } else {
        To<KingMolochLifeMaxState>();
    }
}

void KingMolochContext::EarthquakeAttack() {
    if (IsIdle()) _owner->EarthquakeAttack();
}

void KingMolochContext::ElectricShock() {
    if (Is<KingMolochLifeMaxState>()) To<KingMolochElectricShockState>();
}

void KingMolochContext::ImpactShock() {
    if (Is<KingMolochLifeMinState>()) To<KingMolochStoneStatueShockState>();
}

// The intro runs Sleep, Wakeup, Talk, TalkEnd. Sleep is unconditional, while the other three each
// demand the state set by the step before, so a repeated or early call is ignored and can't
// restart the intro in mid-fight.
void KingMolochContext::Sleep() {
    To<KingMolochSleepState>();
}

void KingMolochContext::Wakeup() {
    if (Is<KingMolochSleepState>()) To<KingMolochWakeupState>();
}

void KingMolochContext::Talk() {
    if (Is<KingMolochWakeupState>()) To<KingMolochTalkingState>();
}

void KingMolochContext::TalkEnd() {
    if (Is<KingMolochTalkingState>()) To<KingMolochOpeningState>();
}

// Angry and Guard replace the current state without testing it, unlike the shocks, so the caller
// must decide whether the boss may react now.
void KingMolochContext::Angry(const Vec3& position, float reachedTime) {
    To<KingMolochAngryState>(position, reachedTime);
}

void KingMolochContext::Guard(const Vec3& position, float reachedTime) {
    To<KingMolochGuardState>(position, reachedTime);
}

void KingMolochContext::UvulaDamage() {
    KingMolochStateBase* state = _owner->FSM().State();
    if (state == nullptr) return;
    state->UvulaDamage();
    // Asks the state machine again after the state has handled the bite, instead of relying on the
    // pointer fetched above. The test is for exactly 0: from the default of 3, counts of 2 and 1
    // keep the boss dying and the third bite leads to Death.
    if (Is<KingMolochDyingState>() && _owner->UvulaLife() == 0) Death();
}

void KingMolochContext::Death() {
    if (Is<KingMolochDyingState>()) To<KingMolochDeathState>();
}

void KingMolochContext::RecoveryDamage() {
    To<KingMolochRampageState>();
}

// --- boss ----------------------------------------------------------------------------------------------------------

void KingMoloch::Describe(Schema<KingMoloch>& schema) {
    // The barrier and the guard are Required because the methods below use them without a null
    // check. The blood prefab and the stun star are plain fields and are tested before use, so the
    // boss works without them.
    schema.Required("_barrier", &KingMoloch::_barrier)
        .Required("_guard", &KingMoloch::_guard)
        .Event("OnAngryEnd", &KingMoloch::OnAngryEnd)
        .Event("OnRampage", &KingMoloch::OnRampage)
        .Event("OnRampageEnd", &KingMoloch::OnRampageEnd)
        .Field("_kingMolochBloodPrefab", &KingMoloch::_kingMolochBloodPrefab)
        .Field("_attackIntervalMin", &KingMoloch::_attackIntervalMin)
        .Field("_attackIntervalMax", &KingMoloch::_attackIntervalMax)
        .Field("_stunStar", &KingMoloch::_stunStar)
        .Field("_life", &KingMoloch::_life)
        .Field("_uvulaLife", &KingMoloch::_uvulaLife);
}

void KingMoloch::Start() {
    if (_kingMolochBloodPrefab) {
        Object& blood = Instantiate(*_kingMolochBloodPrefab, GetTransform().Position(), kIdentity);
        _kingMolochBlood = blood.GetComponentInChildren<ParticleSystem>();
    }
    // The star is put away before the fight begins. The animation manager is then found before the
    // AI is set up, because PlayState drops requests while it is missing, including one made on
    // entering the sleep state.
    HideStar();
    SetUpAnimManager();
    SetUpAI();
}

void KingMoloch::SetUpAnimManager() {
    _animManager = GetComponentInChildren<KingMolochAnimManager>();
    // Without an animated model the fight gets no clip events, and SetTrigger and PlayState do
    // nothing. Callbacks given to them are then not called, so steps that wait for a clip's end
    // don't advance.
    if (!_animManager) return;
    KingMolochAnimManager& anim = *_animManager;
    anim.OnAnimSpeak.Add(this, &KingMoloch::OnAnimSpeakHandler);
    anim.OnAnimEatPrincess.Add(this, &KingMoloch::OnAnimEatPrincessHandler);
    anim.OnAnimLaugh.Add(this, &KingMoloch::OnAnimLaughHandler);
    anim.OnAnimBossRoom.Add(this, &KingMoloch::OnAnimBossRoomHandler);
    anim.OnAnimAttack.Add(this, &KingMoloch::OnAnimAttackHandler);
    anim.OnAnimRampage.Add(this, &KingMoloch::OnAnimRampageHandler);
    anim.OnAnimRampageEnd.Add(this, &KingMoloch::OnAnimRampageEndHandler);
    anim.OnAnimSceneChange01.Add(this, &KingMoloch::OnAnimSceneChange01Handler);
    anim.OnAnimSceneChange02.Add(this, &KingMoloch::OnAnimSceneChange02Handler);
    anim.OnAnimSceneChangeEfect.Add(this, &KingMoloch::OnAnimSceneChangeEfectHandler);
    anim.OnAnimAngryAttack.Add(this, &KingMoloch::OnAnimAngryAttackHandler);
    anim.OnAnimAngryEnd.Add(this, &KingMoloch::OnAnimAngryEndHandler);
    anim.OnAnimKingChairBreak.Add(this, &KingMoloch::OnAnimKingChairBreakHandler);
    anim.OnAnimDyingEnd.Add(this, &KingMoloch::OnAnimDyingEndHandler);
}

void KingMoloch::SetUpAI() {
    _brain = std::make_unique<KingMolochBrainBase>(*this);
    _fsm = std::make_unique<KingMolochFSM>(*this);
    _context = std::make_unique<KingMolochContext>(*this);
    // Set last, so that the brain, state machine and context already exist if the first state asks
    // the boss for them on entry.
    _fsm->SetState(std::make_unique<KingMolochSleepState>());
}

// The brain runs before the state.
void KingMoloch::Update() {
    // The state machine is built in Start, after the brain, so this one test covers both.
    if (!_fsm) return;
    _brain->Update();
    // Fetched after the brain has run, so a state the brain has just put in place is the one
    // updated in this frame.
    if (KingMolochStateBase* state = _fsm->State()) state->OnUpdate();
}

void KingMoloch::OnCollisionEnter(const Collision& collision) {
    if (KingMolochBomb* bomb = collision.otherObject.GetComponent<KingMolochBomb>()) _context->Damage(bomb);
}

void KingMoloch::SetTrigger(int triggerHash, int fullPathHash, Callback callback) {
    if (_animManager) _animManager->SetTrigger(triggerHash, fullPathHash, std::move(callback));
}

void KingMoloch::PlayState(int fullPathHash, Callback callback) {
    if (_animManager) _animManager->Play(fullPathHash, std::move(callback));
}

void KingMoloch::PlaySE(SoundKey key) {
    if (const auto audio = KingMolochAudioManager::Instance()) audio->PlaySE(key, &GetTransform());
}

bool KingMoloch::GuradCheck(const Vec3& position, const Vec3& direction, float power, float scale,
                            std::optional<RayHit>& hit, float& reachedTime, bool needsBarrier) {
    return _guard->Check(position, direction, power, scale, hit, reachedTime, needsBarrier);
}

void KingMoloch::GuardReaction(const Vec3& hitPosition, float reachedTime) {
    // The hit point is captured by value, because the countdown may call the lambda frames later,
    // when the caller's vector may be gone.
    StartBarrierCoutndown(GetBarrierStartTime(reachedTime), [this, hitPosition] { Guard(hitPosition); });
}

void KingMoloch::AngryReaction(const Vec3& hitPosition, float reachedTime) {
    StartBarrierCoutndown(GetBarrierStartTime(reachedTime), [this, hitPosition] { Angry(hitPosition); });
}

// Starts the barrier early enough for its lead time. With an offset of 0.5 s, a shot due in 1.2 s
// gives a wait of 0.7 s; one due in 0.3 s would give -0.2 and is clamped to 0, so the barrier
// rises at once.
float KingMoloch::GetBarrierStartTime(float reachedTime) const {
    return std::max(0.0f, reachedTime - _barrier->GuradStartOffset());
}

void KingMoloch::StartBarrierCoutndown(float count, Callback callback) {
    StartRoutine(BarrierCountdown(count, std::move(callback)));
}

// Counts from the frame in which it starts, so a count of 0 fires at once. A later state change leaves it running.
Routine KingMoloch::BarrierCountdown(float count, Callback callback) {
    // The loop ends on the first frame whose running sum reaches the count. With 0.1 s frames and
    // a count of 0.25, the sums are 0.1, 0.2 and 0.3, so the callback runs two frames after the
    // start.
    for (float sum = Time::Delta(); sum < count; sum += Time::Delta()) co_await NextFrame();
    callback();
}

void KingMoloch::Guard(const Vec3& position) {
    // GUARD_START goes out below at once, while GUARD_END waits until the guard clip has played
    // through. The animation manager keeps one wait, so another request with a callback before
    // then replaces this one and its GUARD_END is not sent.
    SetTrigger(kGuard, kGuardState, [this] { GuardEndHandler(); });
    _barrier->Guard(position);
    PlaySE(SoundKey::SE_BOSS_GUARD);
    PostKingMolochEvent(KingMolochEventKey::GUARD_START);
}

void KingMoloch::Angry(const Vec3& position) {
    // No callback here: the end of the anger comes from the clip's own event, through
    // OnAnimAngryEndHandler, which posts ANGRY_END.
    SetTrigger(kAngry);
    _barrier->Angry(position);
    PostKingMolochEvent(KingMolochEventKey::ANGRY_START);
    PostKingMolochEvent(KingMolochEventKey::GUARD_START);
}

void KingMoloch::StunShock() {
    ShowStar();
    // Plays the state directly instead of setting a trigger, so the stun does not depend on a
    // transition out of whatever clip is running.
    PlayState(kDamage1State);
    PlaySE(SoundKey::SE_BOSS_VOICE_PAIN);
    PlaySE(SoundKey::SE_BOSS_GUARDBREAK);
    PostKingMolochEvent(KingMolochEventKey::STUN_START);
    // Comes last, so listeners hear STUN_START before the BARRIER_BREAK that HideBarrier posts.
    HideBarrier();
}

void KingMoloch::ShowStar() {
    if (const auto audio = KingMolochAudioManager::Instance()) audio->PlayStunSE(&GetTransform());
    if (_stunStar) _stunStar->SetActive(true);
}

void KingMoloch::HideStar() {
    if (const auto audio = KingMolochAudioManager::Instance()) audio->StopStunSE();
    if (_stunStar) _stunStar->SetActive(false);
}

// Hiding also announces a break, which calling the barrier's own Hide would not do. ShowBarrier
// posts nothing in return.
void KingMoloch::HideBarrier() {
    _barrier->Hide();
    PostKingMolochEvent(KingMolochEventKey::BARRIER_BREAK);
}

void KingMoloch::ShowBarrier() {
    _barrier->Show();
}

void KingMoloch::ForceIdle() {
    PlayState(kIdleState);
    ShowBarrier();
}

void KingMoloch::Sleep() {
    PlayState(kSleepState);
}

void KingMoloch::Wakeup(Callback callback) {
    SetTrigger(kWakeUp, kWakeupState, std::move(callback));
}

void KingMoloch::Opening(Callback callback) {
    SetTrigger(kStartOpening, kOpeningState, std::move(callback));
    PostKingMolochEvent(KingMolochEventKey::OPENING);
}

void KingMoloch::Talk() {
    PostKingMolochEvent(KingMolochEventKey::TALK_START);
}

// Counts one hit and ends the stun: star and stun sound go, then STUN_END is posted before DAMAGE.
// A null bomb still costs a life but leaves no blood, as there is no place to put it.
void KingMoloch::Damage(KingMolochBomb* bomb) {
    --_life;
    Log::Info("Current KingMoloch Life: {}", _life);
    SetTrigger(kDamage);
    HideStar();
    if (bomb != nullptr) PlayBlood(bomb->GetTransform().Position());
    PlaySE(SoundKey::SE_BOSS_VOICE_SHOUT);
    PostKingMolochEvent(KingMolochEventKey::STUN_END);
    PostKingMolochEvent(KingMolochEventKey::DAMAGE);
}

void KingMoloch::PlayBlood(const Vec3& position) {
    if (!_kingMolochBlood) return;
    // One particle system, created in Start, serves all hits: it is moved to the hit point and
    // played again.
    _kingMolochBlood->GetTransform().SetPosition(position);
    _kingMolochBlood->Play();
}

// The log names the life, not the uvula's, and the uvula's life goes on below 0.
void KingMoloch::UvulaDamage() {
    --_uvulaLife;
    SetTrigger(kUvulaDamage);
    Log::Info("Current KingMoloch Life: {}", _life);
}

// Posts the start of the attack; the matching end is posted by OnAnimAttackHandler when the clip
// raises its event.
void KingMoloch::EarthquakeAttack() {
    Log::Info("Earth quake attack!!");
    SetTrigger(kAttack);
    PostKingMolochEvent(KingMolochEventKey::EARTH_QUAKE_ATTACK_START);
}

void KingMoloch::Rampage() {
    SetTrigger(kAnger);
    PlaySE(SoundKey::SE_BOSS_VOICE_ANGRY);
}

void KingMoloch::Dying(KingMolochBomb* bomb) {
    // Sets the life outright, so it ends at 0 whatever value led here.
    _life = 0;
    SetTrigger(kDying);
    HideStar();
    if (bomb != nullptr) PlayBlood(bomb->GetTransform().Position());
    // With its collider off, the boss's body takes no more bomb contacts; from here on the uvula's
    // count decides the end.
    EnableCollider(false);
    PlaySE(SoundKey::SE_BOSS_DOWN);
    PostKingMolochEvent(KingMolochEventKey::DYING);
}

void KingMoloch::EnableCollider(bool enabled) {
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(enabled);
}

void KingMoloch::Death() {
    // The exchange lets the first call through and turns later ones away, so the death trigger and
    // the DEATH event happen once. IsDeathPlayed reports the same flag.
    if (std::exchange(_isDead, true)) return;
    _uvulaLife = 0;
    SetTrigger(kDeath);
    PostKingMolochEvent(KingMolochEventKey::DEATH);
}

void KingMoloch::TransitionWait() {
    PostKingMolochEvent(KingMolochEventKey::TRANSITION_WAIT);
}

void KingMoloch::GuardEndHandler() {
    PostKingMolochEvent(KingMolochEventKey::GUARD_END);
}

void KingMoloch::OnAnimSpeakHandler() {
    // Unsubscribes itself on the first event, so the talking voice is heard once even if the clip
    // raises the event again.
    _animManager->OnAnimSpeak.Remove(this, &KingMoloch::OnAnimSpeakHandler);
    PlaySE(SoundKey::SE_BOSS_VOICE_TALK);
}

void KingMoloch::OnAnimEatPrincessHandler() {
    PlaySE(SoundKey::SE_BOSS_VOICE_EAT);
    PostKingMolochEvent(KingMolochEventKey::EATEN_PRINCESS);
}

void KingMoloch::OnAnimLaughHandler() {
    PlaySE(SoundKey::SE_BOSS_VOICE_LAUGH);
}

void KingMoloch::OnAnimBossRoomHandler() {
    PostKingMolochEvent(KingMolochEventKey::BATTLE_START);
}

void KingMoloch::OnAnimAttackHandler() {
    PlaySE(SoundKey::SE_BOSS_VOICE_LAUGH);
    PostKingMolochEvent(KingMolochEventKey::EARTH_QUAKE_ATTACK_END);
}

void KingMoloch::OnAnimRampageHandler() {
    Log::Info("Rampage!");
    // The barrier's attack waits for this moment of the clip, not for Rampage(), which merely
    // starts the clip and the voice. The barrier is set going before OnRampage tells its
    // listeners.
    _barrier->BarrierAttack();
    OnRampage();
}

void KingMoloch::OnAnimRampageEndHandler() {
    OnRampageEnd();
}

void KingMoloch::OnAnimSceneChange01Handler() {
    PostKingMolochEvent(KingMolochEventKey::TURN01_END);
}

void KingMoloch::OnAnimSceneChange02Handler() {
    PostKingMolochEvent(KingMolochEventKey::TURN02_END);
}

void KingMoloch::OnAnimSceneChangeEfectHandler() {
    PostKingMolochEvent(KingMolochEventKey::SCENECHANGE_EFECT);
}

void KingMoloch::OnAnimAngryAttackHandler() {
    PostKingMolochEvent(KingMolochEventKey::ANGRY_ATTACK);
}

void KingMoloch::OnAnimAngryEndHandler() {
    PostKingMolochEvent(KingMolochEventKey::ANGRY_END);
    // Listeners of the signal run after ANGRY_END has been posted on the bus.
    OnAngryEnd();
}

void KingMoloch::OnAnimKingChairBreakHandler() {
    PostKingMolochEvent(KingMolochEventKey::BREAKE_CHAIR);
}

void KingMoloch::OnAnimDyingEndHandler() {
    PostKingMolochEvent(KingMolochEventKey::DYING_END);
}

}  // namespace QZ::AI
