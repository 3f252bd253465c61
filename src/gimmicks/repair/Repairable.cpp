/*
 * Flies puzzle pieces back to the pose they were created in. The base class starts the flight when
 * a piece that is not bitten touches a repair area; the derived one also keeps account of the
 * areas entered and left, separately for a held and a free piece. Both end in `Repair`, which
 * takes the piece out of physics and runs a routine over many frames before giving it back.
 * `_isAnimation` covers that whole span.
 */
#include "gimmicks/repair/Repairable.h"

#include <algorithm>

#include "core/hub/SystemManager.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/math/Fuzzy.h"
#include "keys/LayerDef.h"
#include "keys/TagDef.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;

namespace QZ::System {
namespace {

constexpr float kRise = 2.0f;       ///< straight up first
constexpr float kArcHeight = 6.0f;  ///< above home, at the top of the arc
constexpr float kArcPeak = 0.55f;   ///< of the way home
constexpr float kTurnStart = 0.2f;  ///< of the flight, before it begins to turn upright
constexpr float kTurnEnd = 0.8f;

}  // namespace

void Repairable::Describe(Schema<Repairable>& schema) {
    schema.Field("_duration", &Repairable::_duration)
        .Field("_holdsAtHome", &Repairable::_holdsAtHome)
        .Field("_repairAreaTagName", &Repairable::_repairAreaTagName)
        .Operation("Repair", &Repairable::Repair);
}

void Repairable::OnCreate() {
    _repairPosition = GetTransform().Position();
    _repairRotation = GetTransform().Rotation();
    _rigidbody = &RequireComponent<Body>();
    // Only the colliders present now are switched off and on around a flight; ones added later are
    // not touched.
    for (Collider* collider : GetComponentsInChildren<Collider>()) _colliders.emplace_back(collider);
    _biteInteraction = GetComponentInChildren<Action::BiteInteraction>();
}

bool Repairable::IsBited() const {
    // A piece with no bite interaction counts as never bitten, so contact alone sends it home.
    return _biteInteraction && _biteInteraction->IsBited();
}

void Repairable::OnCollisionEnter(const Collision& collision) {
    if (IsRepairArea(collision.other.GetObject()) && !IsBited()) Repair();
}

void Repairable::OnTriggerEnter(Collider& other) {
    if (IsRepairArea(other.GetObject()) && !IsBited()) Repair();
}

// Two areas touched in one step must not start two flights.
void Repairable::Repair() {
    if (_isAnimation) return;
    _isAnimation = true;
    // Kinematic and without colliders, the piece cannot fall or touch another area while the path
    // moves it.
    PhysicsEnable(false);
    RestartRoutine(_flight, FlyHome());
}

void Repairable::PhysicsEnable(bool enable) const {
    _rigidbody->SetKinematic(!enable);
    for (Collider* collider : _colliders) {
        if (collider != nullptr) collider->SetEnabled(enable);
    }
}

Routine Repairable::FlyHome() {
    Transform& transform = GetTransform();
    const Vec3 start = transform.Position();
    const Quat startRotation = transform.Rotation();
    _loopSE.Stop();
    _loopSE = SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_OBJ_REPAIR, &transform);

    Vec3 peak = Lerp(start, _repairPosition, kArcPeak);
    // The peak is measured from home, not from the start. From (0, -4, 0) to a home at (10, 0, 0)
    // the points are (0, -4, 0), (0, -2, 0), (5.5, 6, 0) and (10, 0, 0).
    peak.y = _repairPosition.y + kArcHeight;
    const std::array points{start, start + Vec3(0.0f, kRise, 0.0f), peak, _repairPosition};
    const Tween path = TweenPath(transform, points, _duration);
    for (float time = 0.0f; path.IsPlaying();) {
        time += Time::Delta();
        // With the default 3 seconds the bounds of the turn are 0.6 and 2.4 seconds.
        const float turn = Tuvesk::Vuvorire::Utility::Fuzzy::Grade(time, kTurnStart * _duration, kTurnEnd * _duration);
        // A blend of two quaternions is generally shorter than unit length, so it must be
        // normalized to be a rotation.
        transform.SetRotation(Normalized(Lerp(startRotation, _repairRotation, turn)));
        co_await NextFrame();
    }

    transform.SetRotation(_repairRotation);
    _rigidbody->Halt();
    _loopSE.Stop();
    _loopSE = {};
    // Comes before the colliders return, so the areas around home are counted afresh instead of
    // being wiped after they were entered.
    OnRepairEnd();
    PhysicsEnable(true);
    // Has to follow `PhysicsEnable`, which has just made the body non-kinematic.
    if (_holdsAtHome) _rigidbody->SetKinematic(true);
    _isAnimation = false;
}

void RepairableTriggerExit::Describe(Schema<RepairableTriggerExit>& schema) {
    schema.Base<Repairable>();
}

void RepairableTriggerExit::OnEnable() {
    if (_biteInteraction) _biteInteraction->OnUnBitten.Add(this, &RepairableTriggerExit::Released);
}

void RepairableTriggerExit::OnDisable() {
    if (_biteInteraction) _biteInteraction->OnUnBitten.Remove(this, &RepairableTriggerExit::Released);
}

// Trigger contacts follow this rule, while solid ones still go through the base's
// `OnCollisionEnter`. On the water layer the base's rule is tried first; if it starts a flight,
// the check of `IsRepairing` ends the method before anything is counted.
void RepairableTriggerExit::OnTriggerEnter(Collider& other) {
    const Object& area = other.GetObject();
    if (area.Layer() == LayerDef::Water) Repairable::OnTriggerEnter(other);
    if (IsRepairing() || !TagDef::IsTagSplits(area.Tag(), TagDef::RepairArea)) return;
    if (IsBited()) {
        --_areaCountBited;
    } else if (std::ranges::find(_unBitedList, &other) == _unBitedList.end()) {
        _unBitedList.push_back(&other);
    }
}

void RepairableTriggerExit::OnTriggerExit(Collider& other) {
    if (IsRepairing() || !TagDef::IsTagSplits(other.GetObject().Tag(), TagDef::RepairArea)) return;
    if (IsBited()) {
        // A held piece is only counted, never pulled from the snake. Leaving one area gives 1, and
        // entering another brings it back to 0, so letting go there does nothing; letting go at 1
        // sends it home.
        ++_areaCountBited;
        return;
    }
    // Areas may overlap, so leaving one matters only when no other is left in the list.
    std::erase(_unBitedList, &other);
    if (_areaCountBited <= 0 && _unBitedList.empty()) Repair();
}

void RepairableTriggerExit::Released() {
    if (_areaCountBited > 0) Repair();
}

void RepairableTriggerExit::OnRepairEnd() {
    _areaCountBited = 0;
    _unBitedList.clear();
}

}  // namespace QZ::System
