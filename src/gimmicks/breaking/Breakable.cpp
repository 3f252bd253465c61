/*
 * Wears a body down by its collisions, breaks it once and spreads the news. A knock takes its
 * speed beyond the hardness from the endurance, and at zero or below Break hides the parts, frees
 * the snake, plays the effects and raises the signals before the object goes inactive. Breakout
 * listens to the breakables on and below its object and reports when none is left whole, relying
 * on HasBroken being true by the time the signal comes.
 */
#include "gimmicks/breaking/Breakable.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "gimmicks/utility/Surroundings.h"
#include "keys/TagDef.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/pointer/ActionHint.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

// A knock of a held thing at less than this is a touch, not a try at smashing it.
constexpr float kFeltKnock = 1.0f;  ///< units a second
// Harder things than this want more than a swing, such as a blast, and a knock says nothing of them.
constexpr float kHardestSwing = 15.0f;  ///< units a second

}  // namespace

void Breakable::Describe(Schema<Breakable>& schema) {
    schema.Field("_breakEffect", &Breakable::_breakEffect)
        .Field("_breakSoundKey", &Breakable::_breakSoundKey)
        .Field("_hardness", &Breakable::_hardness)
        .Field("_endurance", &Breakable::_endurance)
        .Field("_subRenderers", &Breakable::_subRenderers)
        .Field("_subColliders", &Breakable::_subColliders)
        .Field("_ignoreColliderTags", &Breakable::_ignoreColliderTags)
        .Field("_hasAcquired", &Breakable::_hasAcquired)
        .Event("OnBreaked", &Breakable::OnBreaked)
        .Operation("Break", &Breakable::Break);
}

void Breakable::OnCollisionEnter(const Collision& collision) {
    if (_hasBroken || IsHarmless(collision.otherObject)) return;
    const float speed = Length(collision.relativeVelocity);
    // Damage adds up over knocks: with hardness 1 and endurance 10, two knocks at speed 6 take 5
    // each and the second breaks it. An endurance that starts at zero gives way at the first
    // knock, even one that does no damage.
    const float damage = std::max(speed - _hardness, 0.0f);
    _endurance -= damage;
    Log::Info("Magnitude: {0}, Damage: {1}, Endurance: {2}", speed, damage, _endurance);
    if (_endurance <= 0.0f) {
        Break();
    } else if (damage == 0.0f && speed >= kFeltKnock && _hardness < kHardestSwing && IsHeld()) {
        ActionHint::Say(StringKey::HINT_SMASH_FASTER);
    }
}

bool Breakable::IsHeld() const {
    const SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    return snake != nullptr && snake->GetJointController().IsBitedObject(&GetTransform());
}

// Listed tags never hurt it. The snake's own body is harmless only while the snake holds this
// object, so an unheld one can still be worn down by it.
bool Breakable::IsHarmless(const Object& other) const {
    if (std::ranges::find(_ignoreColliderTags, other.Tag()) != _ignoreColliderTags.end()) return true;
    return TagDef::IsTagSplits(other.Tag(), TagDef::SnakeNode) && IsHeld();
}

void Breakable::Break() {
    // Set before any signal goes out, so a listener that calls Break again starts no second round.
    if (std::exchange(_hasBroken, true)) return;
    Hide();
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
    PlayBreakEffects();
    OnBreaked(*this);
    OnSpawned(*this, false);
    BreakNotifier::NotifyBreaked(*this);
    GetObject().SetActive(false);
}

void Breakable::Hide() {
    const auto switchOff = [](Component* part) {
        if (part != nullptr) part->SetEnabled(false);
    };
    switchOff(GetComponent<Renderer>());
    std::ranges::for_each(_subRenderers, switchOff);
    switchOff(GetComponent<Collider>());
    std::ranges::for_each(_subColliders, switchOff);
}

void Breakable::PlayBreakEffects() {
    if (_breakEffect) {
        // Detached first, since an effect below this object would be switched off with it at the
        // end of Break.
        _breakEffect->GetTransform().SetParent(nullptr);
        _breakEffect->GetTransform().SetRotation(kIdentity);
        _breakEffect->Play();
    }
    if (_breakSoundKey != SoundKey::NoSet) {
        System::SystemManager::Instance()->Sound().PlaySE(_breakSoundKey, &GetTransform(), false);
    }
}

void Breakout::Describe(Schema<Breakout>& schema) {
    schema.Field("_needsInactiveWhenBreakout", &Breakout::_needsInactiveWhenBreakout)
        .Event("OnBrokenout", &Breakout::OnBrokenout);
}

void Breakout::OnCreate() {
    _breakables = GetComponentsInChildren<IBreakable>();
    for (const Ref<IBreakable>& breakable : _breakables) breakable->OnBreaked.Add(this, &Breakout::OnBreakedHandler);
}

void Breakout::OnBreakedHandler() {
    // A breakable that no longer exists counts as broken. Of three, the first two breaks return
    // here and the third reports; with none found at creation no handler is hooked and nothing is
    // reported.
    const auto isWhole = [](const IBreakable* breakable) { return breakable != nullptr && !breakable->HasBroken(); };
    if (_hasBrokenout || std::ranges::any_of(_breakables, isWhole)) return;
    _hasBrokenout = true;
    OnBrokenout();
    if (_needsInactiveWhenBreakout) GetObject().SetActive(false);
}

void BreakNotifier::NotifyBreaked(IBreakable& brekable) {
    NotifySurroundings(brekable, &IBreakableReceiver::OnBreaked);
}

}  // namespace QZ::Gimmick
