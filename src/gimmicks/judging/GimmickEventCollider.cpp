/*
 * Turns the number of colliders inside a trigger into a success or failure for one index of an
 * event key. Entries and exits keep the count, Judge compares it with the needed number, and
 * SendEvent posts a changed outcome on the hub's bus. Judging happens once in the first update,
 * then at each contact if automatic, or on request.
 */
#include "gimmicks/judging/GimmickEventCollider.h"

#include "core/hub/SystemManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace QZ::System {

void GimmickEventCollider::Describe(Schema<GimmickEventCollider>& schema) {
    schema.Field("_eventID", &GimmickEventCollider::_eventID)
        .Field("_collider", &GimmickEventCollider::_collider)
        .Field("_index", &GimmickEventCollider::_index)
        .Field("_needCollisionNum", &GimmickEventCollider::_needCollisionNum)
        .Field("_isSendFailed", &GimmickEventCollider::_isSendFailed)
        .Field("_isAutoJudge", &GimmickEventCollider::_isAutoJudge)
        .Operation("Judge", &GimmickEventCollider::Judge)
        .Operation("TimeBack", &GimmickEventCollider::TimeBack)
        .Operation("SendEvent", &GimmickEventCollider::SendEvent);
}

void GimmickEventCollider::Update() {
    // With too few contacts this first judgement posts nothing, because _isComplete starts out
    // false.
    if (std::exchange(_isUpdateForceJudge, false)) Judge();
}

bool GimmickEventCollider::Counts(const Collider& other) const {
    return !_collider || _collider == &other;
}

void GimmickEventCollider::OnTriggerEnter(Collider& other) {
    if (!Counts(other) || std::ranges::count(_entryColliders, &other, &Ref<Collider>::Get) > 0) return;
    _entryColliders.emplace_back(&other);
    ++_contactNum;
    if (_isAutoJudge) Judge();
}

void GimmickEventCollider::OnTriggerExit(Collider& other) {
    // After TimeBack a collider that is still inside can leave while the count is zero, which must
    // not go negative.
    if (_contactNum <= 0 || !Counts(other)) return;
    std::erase(_entryColliders, &other);
    --_contactNum;
    if (_isAutoJudge) Judge();
}

void GimmickEventCollider::Judge() {
    if (_needCollisionNum <= 0) return;
    // Too many is a failure as well: if 2 are needed, a third entry ends completion and its exit
    // restores it.
    const bool isComplete = _contactNum == _needCollisionNum;
    // Noted before the post, whose handlers may judge again.
    const bool hasChanged = std::exchange(_isComplete, isComplete) != isComplete;
    // With _isSendFailed off a failure is still remembered, so the next success counts as a change
    // and is posted.
    if (hasChanged && (isComplete || _isSendFailed)) SendEvent(isComplete);
}

void GimmickEventCollider::TimeBack() {
    _contactNum = 0;
    _entryColliders.clear();
    Judge();
}

void GimmickEventCollider::SendEvent(bool flag) const {
    // A collider with no key belongs to no receiver, and a key receiver would save it under "NoSet".
    if (_eventID == GimmickEventKey::NoSet) return;
    if (SystemManager* hub = SystemManager::Instance()) hub->Event().SendGimmickResult(_eventID, _index, flag);
}

}  // namespace QZ::System
