/*
 * Carries out the single steps and tests of a thief's behaviour tree. Each `OnUpdate` answers with
 * success, failure or running, and the tree acts on that answer. Tasks hand objects on through
 * shared variables: a search stores what it found, and a task bound to the same variable can move
 * to it, enter it or take it. Tasks that need the thief look it up afresh on each tick and fail
 * when it is absent. References may go dead between ticks, so they are tested before use.
 */
#include "creatures/thief/ThiefTasks.h"

#include "creatures/thief/AIViewUtilities.h"
#include "creatures/thief/Pelmu.h"
#include "creatures/thief/ThiefProps.h"

using namespace engine;
using QZ::Pelmu::Pelmu;

namespace {

// The starting best distance, so that the first usable candidate is always nearer.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Callers keep the result over many ticks and must test each entry, as its object may be destroyed
// meanwhile.
std::vector<Ref<Transform>> TransformsTagged(std::string_view tag) {
    std::vector<Ref<Transform>> found;
    for (const Ref<Object>& object : FindObjectsWithTag(tag)) found.emplace_back(&object->GetTransform());
    return found;
}

}  // namespace

Pelmu* ThiefTask::Thief() const {
    // Null when the tree's object carries no thief; the callers check for it.
    return GetObject().GetComponent<Pelmu>();
}

void BackInside::Describe(Schema<BackInside>& schema) {
    schema.Field("_enterableHole", &BackInside::_enterableHole);
}

TaskStatus BackInside::OnUpdate() {
    Pelmu* thief = Thief();
    const Ref<Object>& hole = _enterableHole.Get();
    Hole* entered = hole ? hole->GetComponent<Hole>().Get() : nullptr;
    // Both are checked before either is changed, so a failure leaves the thief above ground and
    // the hole free.
    if (thief == nullptr || entered == nullptr) return TaskStatus::Failure;
    thief->BackInside();
    entered->Entered();
    return TaskStatus::Success;
}

void CreateHole::Describe(Schema<CreateHole>& schema) {
    schema.Required("_holeTemplate", &CreateHole::_holeTemplate)
        .Field("_targetPos", &CreateHole::_targetPos)
        .Field("_candidatelHoleList", &CreateHole::_candidatelHoleList);
}

TaskStatus CreateHole::OnUpdate() {
    Object& hole = Instantiate(*_holeTemplate, _targetPos.Get(), kIdentity);
    // The list is changed in place, so a `FindEnterableHole` that shares it can choose the new
    // hole.
    _candidatelHoleList.Get().emplace_back(&hole);
    return TaskStatus::Success;
}

TaskStatus EnterHole::OnUpdate() {
    GetObject().SetActive(false);
    return TaskStatus::Success;
}

void GetTreasure::Describe(Schema<GetTreasure>& schema) {
    schema.Field("_treasure", &GetTreasure::_treasure);
}

TaskStatus GetTreasure::OnUpdate() {
    Pelmu* thief = Thief();
    const Ref<Object>& treasure = _treasure.Get();
    TreasureController* controller = treasure ? treasure->GetComponent<TreasureController>().Get() : nullptr;
    if (controller == nullptr || thief == nullptr) return TaskStatus::Failure;
    // This destroys the treasure's object, so the controller is not touched afterwards.
    controller->Getted();
    thief->GetTreasure();
    return TaskStatus::Success;
}

void GetTreasure::OnEnd() {
    // Clears the variable however the task ended, so that no later task goes after a treasure
    // already taken.
    _treasure.Set(nullptr);
}

TaskStatus GoOutside::OnUpdate() {
    Pelmu* thief = Thief();
    if (thief == nullptr) return TaskStatus::Failure;
    thief->GoOutside();
    return TaskStatus::Success;
}

void MoveTowards::Describe(Schema<MoveTowards>& schema) {
    schema.Field("_speed", &MoveTowards::_speed).Field("_target", &MoveTowards::_target);
}

TaskStatus MoveTowards::OnUpdate() {
    const Ref<Object>& target = _target.Get();
    if (!target) return TaskStatus::Failure;
    Transform& transform = GetTransform();
    const Vec3 goal = target->GetTransform().Position();
    const Vec3 toGoal = goal - transform.Position();
    // The limit is a squared distance: 0.1 means arrival within about 0.32 units. It also keeps
    // zero out of the divisions by `distance` below.
    if (SquaredLength(toGoal) < 0.1f) return TaskStatus::Success;
    const float step = _speed * Time::Delta();
    const float distance = Length(toGoal);
    // A step that would overshoot lands on the goal instead. At speed 2 and a frame of 0.1 s the
    // step is 0.2: from 1.0 away it leaves 0.8, from 0.15 away it ends on the goal.
    transform.SetPosition(distance <= step ? goal : transform.Position() + toGoal / distance * step);
    transform.SetRotation(LookRotation(toGoal / distance, kUp));
    return TaskStatus::Running;
}

void OutOnTheGround::Describe(Schema<OutOnTheGround>& schema) {
    schema.Field("_speed", &OutOnTheGround::_speed).Field("_heigh", &OutOnTheGround::_heigh);
}

void OutOnTheGround::OnStart() {
    // Only the height differs from where the object stands now, so the path is vertical. The goal
    // is fixed here and not followed later.
    _goal = GetTransform().Position();
    _goal.y = _heigh;
}

TaskStatus OutOnTheGround::OnUpdate() {
    Transform& transform = GetTransform();
    const Vec3 toGoal = _goal - transform.Position();
    // Squared as well: about 0.03 units.
    if (SquaredLength(toGoal) < 0.001f) return TaskStatus::Success;
    const float step = _speed * Time::Delta();
    const float distance = Length(toGoal);
    transform.SetPosition(distance <= step ? _goal : transform.Position() + toGoal / distance * step);
    return TaskStatus::Running;
}

void ReleaseTreasure::Describe(Schema<ReleaseTreasure>& schema) {
    schema.Field("_treasure", &ReleaseTreasure::_treasure);
}

TaskStatus ReleaseTreasure::OnUpdate() {
    Pelmu* thief = Thief();
    if (thief == nullptr) return TaskStatus::Failure;
    thief->ReleaseTreasure();
    return TaskStatus::Success;
}

void Rove::Describe(Schema<Rove>& schema) {
    schema.Field("_speed", &Rove::_speed);
}

TaskStatus Rove::OnUpdate() {
    // The sign flips on each tick, which makes the shake. At 1000 degrees per second and frames of
    // 0.02 s it turns by -20 degrees, then by +20.
    _speed = -_speed;
    Transform& transform = GetTransform();
    transform.SetRotation(AngleAxis(_speed * Time::Delta(), transform.Up()) * transform.Rotation());
    return TaskStatus::Running;
}

void CanEnterHole::Describe(Schema<CanEnterHole>& schema) {
    schema.Field("_targetHole", &CanEnterHole::_targetHole);
}

void CanEnterHole::OnStart() {
    const Ref<Object>& hole = _targetHole.Get();
    // The component is looked up once per run; `OnUpdate` then reads only its current flag.
    _hole = hole ? hole->GetComponent<Hole>() : nullptr;
}

TaskStatus CanEnterHole::OnUpdate() {
    return _hole && _hole->IsEnterable() ? TaskStatus::Success : TaskStatus::Failure;
}

void FindEnterableHole::Describe(Schema<FindEnterableHole>& schema) {
    schema.Field("_holeList", &FindEnterableHole::_holeList)
        .Field("_enterableHole", &FindEnterableHole::_enterableHole);
}

TaskStatus FindEnterableHole::OnUpdate() {
    // Distances stay squared, as only their order matters. Of candidates at 9, 4 and 4 the second
    // wins, because an equal distance does not replace the best.
    float bestDistance = kInfinity;
    Ref<Object> best;
    const Vec3 from = GetTransform().Position();
    for (const Ref<Object>& candidate : _holeList.Get()) {
        const Ref<Hole> hole = candidate ? candidate->GetComponent<Hole>() : nullptr;
        if (!hole || !hole->IsEnterable()) continue;
        const float distance = SquaredLength(candidate->GetTransform().Position() - from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    // Written even when nothing was found, so that a hole from an earlier search does not linger.
    _enterableHole.Set(best);
    return best ? TaskStatus::Success : TaskStatus::Failure;
}

void FindNearestObject::Describe(Schema<FindNearestObject>& schema) {
    schema.Field("_candidates", &FindNearestObject::_candidates).Field("_result", &FindNearestObject::_result);
}

TaskStatus FindNearestObject::OnUpdate() {
    bool hasAny = false;
    const Vec3 from = GetTransform().Position();
    for (const Ref<Object>& candidate : _candidates.Get()) {
        if (!candidate) continue;
        // Success needs only a live candidate, not a nearer one: with nothing nearer, `_result`
        // keeps its value. `OnEnd` resets the best distance for the next run.
        hasAny = true;
        const float distance = SquaredLength(candidate->GetTransform().Position() - from);
        if (distance < _bestDistance) {
            _bestDistance = distance;
            _result.Set(candidate);
        }
    }
    return hasAny ? TaskStatus::Success : TaskStatus::Failure;
}

void FindTarget::Describe(Schema<FindTarget>& schema) {
    schema.Field("_targetTag", &FindTarget::_targetTag).Field("_target", &FindTarget::_target);
}

void FindTarget::OnStart() {
    _found = TransformsTagged(_targetTag);
}

TaskStatus FindTarget::OnUpdate() {
    // Takes the first live object in the order found, not the nearest.
    for (const Ref<Transform>& target : _found) {
        if (!target) continue;
        _target.Set(&target->GetObject());
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

void FindTreasure::Describe(Schema<FindTreasure>& schema) {
    schema.Field("_storeValue", &FindTreasure::_storeValue);
}

void FindTreasure::OnStart() {
    TreasureManager* spawner = TreasureManager::Find();
    _hasSpawner = spawner != nullptr;
    // A snapshot taken at the start of the run. Without a spawner the variable gets an empty list,
    // so no earlier one stays behind.
    _storeValue.Set(spawner != nullptr ? spawner->TreasureList() : ObjectList());
}

TaskStatus FindTreasure::OnUpdate() {
    return _hasSpawner && !_storeValue.Get().empty() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus HasTreasure::OnUpdate() {
    const Pelmu* thief = Thief();
    return thief != nullptr && thief->HasTreasure() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsBitten::OnUpdate() {
    const Pelmu* thief = Thief();
    return thief != nullptr && thief->IsBitten() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsInside::OnUpdate() {
    const Pelmu* thief = Thief();
    return thief != nullptr && thief->IsInside() ? TaskStatus::Success : TaskStatus::Failure;
}

void RemainingTime::Describe(Schema<RemainingTime>& schema) {
    schema.Field("_timerSecond", &RemainingTime::_timerSecond);
}

TaskStatus RemainingTime::OnUpdate() {
    _elapsed += Time::Delta();
    // This never succeeds: it runs until the time is over and then fails. With 1 s and frames of
    // 0.25 s, four ticks run and the fifth, at 1.25 s, fails. `OnEnd` clears the sum.
    return _elapsed > _timerSecond ? TaskStatus::Failure : TaskStatus::Running;
}

void WithinSight::Describe(Schema<WithinSight>& schema) {
    schema.Field("_fieldOfViewAngle", &WithinSight::_fieldOfViewAngle)
        .Field("_targetTag", &WithinSight::_targetTag)
        .Field("_target", &WithinSight::_target);
}

void WithinSight::OnAwake() {
    // Searched here and not in `OnStart`, unlike `FindTarget`: an object tagged later is not
    // noticed until this runs again.
    _found = TransformsTagged(_targetTag);
}

TaskStatus WithinSight::OnUpdate() {
    const Transform& own = GetTransform();
    AIViewUtilities::DrawLineOfSight(own, _fieldOfViewAngle, AIViewUtilities::kSightDrawingDistance);
    for (const Ref<Transform>& target : _found) {
        if (!target) continue;
        const Vec3 direction = target->Position() - own.Position();
        // A target on the very same spot has no direction to normalize.
        if (SquaredLength(direction) < 1e-8f) continue;
        // The angle is measured from straight ahead, so a setting of 90 admits targets up to 90
        // degrees off on either side.
        if (Angle(own.Forward(), Normalized(direction)) < _fieldOfViewAngle) {
            AIViewUtilities::DrawSeen(own, *target);
            _target.Set(&target->GetObject());
            return TaskStatus::Success;
        }
    }
    // Seeing nothing keeps the task running, so it looks again on the next tick.
    return TaskStatus::Running;
}
