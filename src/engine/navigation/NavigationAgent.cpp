/*
 * Plan asks the area under the object for a path and keeps the corners ahead in `_corners`, which
 * is empty when there is no destination. Update spends the frame's travel along them, moves and
 * turns the object, and raises OnArrived once the last corner is used up. `_placed` remembers the
 * position written last, so a gap between it and the transform reveals a move by someone else.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationArea.h"
#include "engine/physics/Body.h"

namespace engine {
namespace {

/// How far a move by someone else has to take it before it plans again.
constexpr float kMovedAway = 0.05f;

}  // namespace

void NavigationAgent::Describe(Schema<NavigationAgent>& schema) {
    schema.Field("speed", &NavigationAgent::_speed)
        .Field("angularSpeed", &NavigationAgent::_angularSpeed)
        .Field("baseOffset", &NavigationAgent::_baseOffset)
        .Event("OnArrived", &NavigationAgent::OnArrived)
        .Operation("SetDestination", &NavigationAgent::SetDestination)
        .Operation("ResetPath", &NavigationAgent::ResetPath)
        .Operation("SetSpeed", &NavigationAgent::SetSpeed);
}

bool NavigationAgent::SetDestination(const Vec3& destination) {
    _destination = destination;
    return Plan(GetTransform().Position());
}

void NavigationAgent::ResetPath() {
    _corners.clear();
}

float NavigationAgent::RemainingDistance() const {
    if (_corners.empty()) return 0.0f;
    // Corners lie on the mesh, so the base offset is taken off before measuring.
    float distance = Length(_corners.front() - (_placed - Vec3(0.0f, _baseOffset, 0.0f)));
    for (std::size_t corner = 1; corner < _corners.size(); ++corner) {
        distance += Length(_corners[corner] - _corners[corner - 1]);
    }
    return distance;
}

bool NavigationAgent::Plan(const Vec3& from) {
    // Cleared before the area is looked up, so that finding none also drops the old path.
    _corners.clear();
    const NavigationArea* area = NavigationArea::Under(from);
    const Vec3 feet = from - Vec3(0.0f, _baseOffset, 0.0f);
    if (area == nullptr || !area->GetMesh()->FindPath(feet, _destination, _corners)) return false;
    _corners.erase(_corners.begin());  // where it stands
    _placed = from;
    return true;
}

void NavigationAgent::Update() {
    if (_corners.empty()) return;
    Transform& transform = GetTransform();
    // Smaller shifts are overwritten below. If planning from the new place fails, the walk ends
    // without OnArrived.
    if (SquaredLength(transform.Position() - _placed) > kMovedAway * kMovedAway && !Plan(transform.Position())) return;

    const Vec3 offset(0.0f, _baseOffset, 0.0f);
    Vec3 at = _placed - offset;
    float step = _speed * Time::Delta();
    Vec3 heading(0.0f);
    // One step may pass several corners: with 0.5 to travel and a corner 0.2 away, the remaining
    // 0.3 goes along the next leg. A corner at distance 0 keeps the earlier heading and avoids a
    // division by zero.
    while (!_corners.empty() && step > 0.0f) {
        const Vec3 toCorner = _corners.front() - at;
        const float distance = Length(toCorner);
        if (distance > 0.0f) heading = toCorner / distance;
        if (distance > step) {
            at += heading * step;
            break;
        }
        at = _corners.front();
        step -= distance;
        _corners.erase(_corners.begin());
    }
    _placed = at + offset;
    if (Ref<Body> body = GetComponent<Body>(); body && body->IsKinematic()) {
        body->MovePosition(_placed);
    } else {
        transform.SetPosition(_placed);
    }
    Turn(heading);
    // Comes last, so a handler can set a new destination without this update disturbing it.
    if (_corners.empty()) OnArrived();
}

void NavigationAgent::Turn(const Vec3& direction) {
    const Vec3 flat(direction.x, 0.0f, direction.z);
    // Standing still or moving almost straight up gives no heading, so the rotation stays.
    // Dropping y above keeps the object upright on slopes.
    if (SquaredLength(flat) < 1e-6f) return;
    Transform& transform = GetTransform();
    const Quat goal = LookRotation(Normalized(flat), kUp);
    transform.SetRotation(RotateTowards(transform.Rotation(), goal, _angularSpeed * Time::Delta()));
}

void NavigationAgent::OnDisable() {
    ResetPath();
}

}  // namespace engine
