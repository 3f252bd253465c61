/*
 * Extends move points for targets that move. One variant holds a body kinematic during the stay,
 * another judges from sampled poses whether the point is at rest, and a third has a status that
 * operations or a collision can set. They plug into MoveInteraction's freezing and ride hooks, so
 * its order of arrival and departure steps applies here too.
 */
#include "snake/travel/MovingPoints.h"

#include "engine/physics/Body.h"
#include "keys/TagDef.h"

using namespace engine;

namespace QZ::Action {
namespace {

constexpr float kSameRotationDot = 0.99f;  ///< About 16 degrees.

}  // namespace

void MoveInteractionRigidStop::Describe(Schema<MoveInteractionRigidStop>& schema) {
    schema.Base<MoveInteraction>().Field("_targetRigid", &MoveInteractionRigidStop::_targetRigid);
}

// Called with true on arrival and false when departure begins. The earlier state is not kept, so
// the target is dynamic after each departure.
void MoveInteractionRigidStop::SetTargetFrozen(bool frozen) {
    if (_targetRigid) _targetRigid->SetKinematic(frozen);
}

void MoveInteractionDeltaThreshold::Describe(Schema<MoveInteractionDeltaThreshold>& schema) {
    schema.Base<MoveInteractionRigidStop>()
        .Field("_recordSpan", &MoveInteractionDeltaThreshold::_recordSpan)
        .Field("_thresholdMin", &MoveInteractionDeltaThreshold::_thresholdMin)
        .Field("_thresholdMax", &MoveInteractionDeltaThreshold::_thresholdMax);
}

// The span counts updates, not seconds: a span of 5 skips five updates and samples on the sixth. A
// sleeping body counts as at rest without adding to the history.
void MoveInteractionDeltaThreshold::Update() {
    if (_recordTime > 0) {
        --_recordTime;
        return;
    }
    _recordTime = _recordSpan;
    if (GetBody() != nullptr && GetBody()->IsSleeping()) {
        _isSleeping = true;
        return;
    }
    // The newest pose sits at the front; the shift drops the oldest to make room.
    std::shift_right(_history.begin(), _history.end(), 1);
    _history.front() = {GetTransform().Position(), GetTransform().Rotation()};
    _isSleeping = IsHistoryAtRest();
}

bool MoveInteractionDeltaThreshold::IsHistoryAtRest() const {
    // Two thresholds stop the state from flickering. With 0.01 and 0.05, a step of 0.03 leaves a
    // resting point at rest but does not let a moving one settle.
    const float threshold = _isSleeping ? _thresholdMax : _thresholdMin;
    for (std::size_t i = 1; i < _history.size(); ++i) {
        const Vec3 step = glm::abs(_history[i - 1].position - _history[i].position);
        // Compares the largest single axis, not the length, between neighbouring samples: a step
        // of (0.03, 0.03, 0) counts as 0.03. Rotations are compared with the newest sample
        // instead, so a slow turn adds up across the history.
        if (std::max({step.x, step.y, step.z}) > threshold) return false;
        if (glm::dot(_history.front().rotation, _history[i].rotation) < kSameRotationDot) return false;
    }
    return true;
}

void MoveInteractionStatusLock::Describe(Schema<MoveInteractionStatusLock>& schema) {
    schema.Base<MoveInteraction>()
        .Field("_status", &MoveInteractionStatusLock::_status)
        .Field("_isAnimationDisable", &MoveInteractionStatusLock::_isAnimationDisable)
        .Operation("SetWakeup", &MoveInteractionStatusLock::SetWakeup)
        .Operation("SetSleeping", &MoveInteractionStatusLock::SetSleeping);
}

// With the animation disabled, the body is made kinematic instead and the colliders are left
// alone; without a body nothing happens. SetRideAnimationEnd mirrors this and must stay paired
// with it.
void MoveInteractionStatusLock::SetRideAnimationBegin() {
    if (!_isAnimationDisable) {
        MoveInteraction::SetRideAnimationBegin();
    } else if (GetBody() != nullptr) {
        GetBody()->SetKinematic(true);
    }
}

void MoveInteractionStatusLock::SetRideAnimationEnd() {
    if (!_isAnimationDisable) {
        MoveInteraction::SetRideAnimationEnd();
    } else if (GetBody() != nullptr) {
        GetBody()->SetKinematic(false);
    }
}

// A stopper only puts the point to sleep; waking it is left to the SetWakeup operation.
void MoveInteractionStatusLock::OnCollisionEnter(const Collision& collision) {
    if (TagDef::IsTagSplits(collision.otherObject.Tag(), TagDef::MoveNutsStopper)) SetSleeping();
}

}  // namespace QZ::Action
