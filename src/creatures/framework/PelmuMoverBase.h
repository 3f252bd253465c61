#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
}

namespace QZ::Pelmu {

/// Carries a creature through the air. A new move does not stop a running one. Durations are seconds.
class PelmuMoverBase : public engine::Component {
public:
    static void Describe(engine::Schema<PelmuMoverBase>& schema);

    /// Takes the creature out of the physics, and flies it to the near side of the player.
    virtual void FlyToPlayer(engine::Callback onFlyEnd);
    /// Turns the creature upright.
    void GetUp(float duration);
    void MoveTo(const engine::Vec3& goal, float duration, engine::Callback onComplete = {});
    /// Sets out from where the creature is; `start` only shapes the curve.
    void MoveCatmullRom(const engine::Vec3& start, const engine::Vec3& goal, float duration,
                        engine::Callback onComplete = {});
    void MoveToImmediate(const engine::Vec3& goal) { GetTransform().SetPosition(goal); }

    engine::Body& Rigidbody();

protected:
    /// Where the last flight to the player began and ended.
    engine::Vec3 _startPos;
    engine::Quat _startRot;
    engine::Vec3 _goalPos;

private:
    engine::Routine Turn(engine::Quat from, engine::Quat to, float duration);

    float _moveSpeed = 1.0f;          ///< The flight's duration.
    engine::Vec3 _interchangeOffset;  ///< Added to the middle of a curved move.
    float _distanceFromPlayer = 5.0f;
    float _heightFromPlayer = 1.0f;

    engine::Ref<engine::Body> _rigidbody;
};

}  // namespace QZ::Pelmu
