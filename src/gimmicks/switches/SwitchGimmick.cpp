/*
 * Builds a spring-loaded floor switch and plays its glow, sound and events. OnCreate puts a
 * trigger on the foundation, hooks its two callbacks to this object and then sets up the cap's
 * body and the spring. From then on the trigger decides when the switch goes on or off, while
 * Update only keeps the cap from rising. Both callbacks restart one shared glow routine, which
 * continues from the level last shown.
 */
#include "gimmicks/switches/SwitchGimmick.h"

#include "core/hub/SystemManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Renderer.h"
#include "gimmicks/switches/SwitchGimmickTrigger.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

constexpr float kGlowDuration = 3.0f;  ///< seconds, either way
/// Divides `_tolerance` into a stiffness: at 10 and a scale of 1, each unit of mass on the cap sinks it by about 0.05.
constexpr float kSpringUnit = 0.051628146f;

// Takes the tallest of the object's colliders, or 0 if it has none.
float HalfHeight(const Transform& object) {
    float half = 0.0f;
    for (const Collider* collider : object.GetComponents<Collider>()) {
        half = std::max(half, collider->GetBounds().Extents().y);
    }
    return half;
}

}  // namespace

void SwitchGimmick::Describe(Schema<SwitchGimmick>& schema) {
    schema.Field("_tolerance", &SwitchGimmick::_tolerance)
        .Field("_damper", &SwitchGimmick::_damper)
        .Field("_continuousTriggerMode", &SwitchGimmick::_continuousTriggerMode)
        .Required("_foundation", &SwitchGimmick::_foundation)
        .Required("_switchBody", &SwitchGimmick::_switchBody)
        .Field("_renderers", &SwitchGimmick::_renderers)
        .Field("_targetColor", &SwitchGimmick::_targetColor)
        .Field("_targetBrightness", &SwitchGimmick::_targetBrightness)
        .Event("OnTrigger", &SwitchGimmick::OnTrigger)
        .Event("OnUntrigger", &SwitchGimmick::OnUntrigger);
}

void SwitchGimmick::OnCreate() {
    Object& foundation = _foundation->GetObject();
    SwitchGimmickTrigger* trigger = foundation.GetComponent<SwitchGimmickTrigger>();
    // A trigger already placed on the foundation is reused, but its mode and callbacks are
    // overwritten here.
    if (trigger == nullptr) trigger = &foundation.AddComponent<SwitchGimmickTrigger>();
    trigger->SetContinuousTriggerMode(_continuousTriggerMode);
    trigger->OnTrigger = [this] { Trigger(); };
    trigger->OnUntrigger = [this] { Untrigger(); };
    SetUpPhysics();
}

void SwitchGimmick::SetUpPhysics() {
    Transform& cap = *_switchBody;
    Transform& foundation = *_foundation;
    // The foundation's trigger tells the cap from other bodies by its tag.
    cap.GetObject().SetTag(_tagName);

    Vec3 place = foundation.Position();
    // With half-heights of 0.2 and 0.3 the foundation moves by 1.5 - (0.2 + 0.5 + 0.3) = 0.5
    // upwards. For colliders centred on their objects, the gap left is the old distance between
    // the centres less 1, whatever the half-heights.
    place.y += _distance - (HalfHeight(cap) + 0.5f + HalfHeight(foundation));
    foundation.SetPosition(place);
    _initCapY = cap.Position().y;

    Body* body = cap.GetComponent<Body>();
    if (body == nullptr) body = &cap.GetObject().AddComponent<Body>();
    body->SetFrozenPosition({true, false, true});
    body->SetFrozenRotation(kAllAxes);
    // Without its own weight the cap does not sag, so only what lies on it presses the spring.
    body->SetUseGravity(false);
    _capRigid = body;

    // A spring that is already there keeps its own settings, and _tolerance and _damper then have
    // no effect.
    if (foundation.GetComponent<SpringJoint>() == nullptr) {
        const float scale = GetTransform().WorldScale().x;
        foundation.GetObject().AddComponent<SpringJoint>([&](SpringJoint& spring) {
            // The default tolerance gives a stiffness of about 194 at a scale of 1, and half that,
            // about 97, at a scale of 2.
            spring.SetSpring(_tolerance / kSpringUnit / scale);
            spring.SetDamper(_damper);
            spring.SetAnchor(kUp);
            spring.SetCollisionEnabled(true);
            spring.SetConnectedBody(body);
        });
    }
}

// Nothing may lift the cap above its rest, or a weight could be thrown off it.
void SwitchGimmick::Update() {
    // A sleeping body is not moving, so there is nothing to hold down.
    if (!_capRigid || _capRigid->IsSleeping()) return;
    Vec3 position = _switchBody->Position();
    if (position.y <= _initCapY) return;
    Log::Info("Over initiale Y position.");
    position.y = _initCapY;
    _capRigid->MovePosition(position);
}

void SwitchGimmick::Trigger() {
    RestartRoutine(_glow, EmmisionAnimation(_emission, 1.0f, kGlowDuration));
    System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_SWITCH, &GetTransform());
    OnTrigger();
}

// Reached only in continuous mode, when the cap itself parts from the foundation after a trigger.
void SwitchGimmick::Untrigger() {
    RestartRoutine(_glow, EmmisionAnimation(_emission, 0.0f, kGlowDuration));
    OnUntrigger();
}

Routine SwitchGimmick::EmmisionAnimation(float start, float end, float duration) {
    // Elapsed time begins at one frame's worth, so the first pass already changes the level. A
    // fade from 0.4 to 0 stands at 0.2 after 1.5 of its 3 seconds; a fade begun midway still takes
    // the full time.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        Emission(start + elapsed / duration * (end - start));
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so the exact end level is set here.
    Emission(end);
}

void SwitchGimmick::Emission(float level) {
    // Remembered so that a fade in the other direction starts from here without a jump.
    _emission = level;
    _propertyBlock.SetColor(kEmissionColorProperty, _targetColor * (_targetBrightness * level));
    for (Renderer* renderer : _renderers) {
        if (renderer != nullptr) renderer->SetPropertyBlock(_propertyBlock);
    }
}

}  // namespace QZ::Gimmick
