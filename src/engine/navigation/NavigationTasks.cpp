/*
 * Walks an object to a goal through its navigation agent. OnStart finds the agent and asks for a
 * first path, OnUpdate checks the distance and plans again when the goal has strayed from
 * `_heading`, and OnEnd drops the path.
 */
#include "engine/navigation/NavigationTasks.h"

namespace engine::tasks {
namespace {

/// How far a target may move before the way to it is planned again.
constexpr float kReplanDistance = 0.5f;

// Leaves height out, so an object counts as arrived even when the goal is above or below it.
float FlatDistance(const Vec3& a, const Vec3& b) {
    return Length(Vec3(a.x - b.x, 0.0f, a.z - b.z));
}

}  // namespace

void MoveTo::Describe(Schema<MoveTo>& schema) {
    schema.Field("target", &MoveTo::_target).Field("point", &MoveTo::_point).Field("reach", &MoveTo::_reach);
}

bool MoveTo::Goal(Vec3& goal) const {
    if (_target.Name().empty()) {
        goal = _point.Get();
        return true;
    }
    const Ref<Object>& target = _target.Get();
    if (!target) return false;
    goal = target->GetTransform().Position();
    return true;
}

void MoveTo::OnStart() {
    _agent = GetObject().GetComponent<NavigationAgent>();
    Vec3 goal;
    if (_agent && _agent->IsActiveAndEnabled() && Goal(goal) && _agent->SetDestination(goal)) {
        _heading = goal;
    } else {
        // Infinitely far from any goal, so the first OnUpdate plans again instead of taking the
        // missing path for an arrival.
        _heading = Vec3(std::numeric_limits<float>::infinity());
    }
}

TaskStatus MoveTo::OnUpdate() {
    Vec3 goal;
    if (!_agent || !_agent->IsActiveAndEnabled() || !Goal(goal)) return TaskStatus::Failure;
    if (FlatDistance(GetTransform().Position(), goal) <= _reach) return TaskStatus::Success;
    // Compares squares to avoid a root: a goal that moved 0.3 gives 0.09, under 0.25, and the path
    // is kept.
    if (SquaredLength(goal - _heading) > kReplanDistance * kReplanDistance || !_agent->HasPath()) {
        // Arrived at the nearest reachable point, but not within reach: there is no way there.
        if (SquaredLength(goal - _heading) <= kReplanDistance * kReplanDistance) return TaskStatus::Failure;
        if (!_agent->SetDestination(goal)) return TaskStatus::Failure;
        _heading = goal;
    }
    return TaskStatus::Running;
}

void MoveTo::OnEnd() {
    if (_agent) _agent->ResetPath();
}

}  // namespace engine::tasks
