#pragma once

#include <array>

#include "engine/physics/ContactListener.h"
#include "snake/travel/MoveInteraction.h"

namespace QZ::Action {

/// A move point that freezes a body, usually the one that carries it, while the player is on it.
class MoveInteractionRigidStop : public MoveInteraction {
public:
    static void Describe(engine::Schema<MoveInteractionRigidStop>& schema);

    engine::Body* GetTargetRigidbody() const { return _targetRigid; }

private:
    void SetTargetFrozen(bool frozen) override;

    engine::Ref<engine::Body> _targetRigid;
};

/// A move point on something that never quite sleeps, such as a raft. It is usable once it has been nearly still for
/// about two seconds.
class MoveInteractionDeltaThreshold : public MoveInteractionRigidStop {
public:
    static void Describe(engine::Schema<MoveInteractionDeltaThreshold>& schema);

private:
    static constexpr std::size_t kBackupSize = 30;

    struct Sample {
        engine::Vec3 position;
        engine::Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  ///< Like no real rotation: a short history is never at rest.
    };

    void Update() override;
    bool CanInteractionImpl() const override { return _isSleeping; }
    bool IsHistoryAtRest() const;

    int _recordSpan = 3;          ///< Frames skipped between two samples.
    float _thresholdMin = 0.65f;  ///< The largest step between samples with which it comes to rest.
    float _thresholdMax = 1.2f;   ///< The largest with which it stays at rest.

    std::array<Sample, kBackupSize> _history;  ///< Newest first.
    int _recordTime = 0;
    bool _isSleeping = false;
};

/// A move point that is locked from when it is woken until it hits a stopper.
class MoveInteractionStatusLock : public MoveInteraction, public engine::ContactListener {
public:
    enum class Status { Sleeping, Wakeup };

    static void Describe(engine::Schema<MoveInteractionStatusLock>& schema);

    void SetWakeup() { _status = Status::Wakeup; }
    void SetSleeping() { _status = Status::Sleeping; }

    void SetRideAnimationBegin() override;
    void SetRideAnimationEnd() override;

private:
    bool CanInteractionImpl() const override { return _status == Status::Sleeping; }
    void OnCollisionEnter(const engine::Collision& collision) override;

    Status _status = Status::Sleeping;
    bool _isAnimationDisable = false;  ///< Riding freezes its body instead.
};

}  // namespace QZ::Action
