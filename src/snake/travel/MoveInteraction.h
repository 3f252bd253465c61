#pragma once

#include <string>
#include <vector>

#include "snake/interactions/InteractionBase.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace QZ::Action {

class IPonPonCollider;

/// A move point. It tells the `IMovePointHandler`s on its object, then its own events, when the player comes and goes.
class MoveInteraction : public InteractionBase, public IMoveInteraction {
public:
    static void Describe(engine::Schema<MoveInteraction>& schema);

    bool CanInteraction() const override { return CanInteractionImpl(); }

    const std::string& PointID() const override { return _pointID; }
    void SetPointID(std::string id) override { _pointID = std::move(id); }
    bool HasMovePosition() const override { return _hasMovePosition; }
    bool AnywhereMove() const override { return _anywhereMove; }
    engine::Vec3 MoveTo() const override { return _moveAnchor->Position(); }
    engine::Transform* GetBiteAnchor() const override { return _biteAnchor; }
    void OnWillSnakeArrive(IMoveInteraction* previous) override;
    void OnDidSnakeArrive(IMoveInteraction* previous) override;
    void OnWillSnakeLeave(IMoveInteraction* next) override;
    void OnDidSnakeLeave(IMoveInteraction* next) override;

    /// Plays the ride animation or, without one, takes the point's colliders out of the pointer's way.
    virtual void SetRideAnimationBegin() { SetRidden(true); }
    virtual void SetRideAnimationEnd() { SetRidden(false); }

    engine::Signal<MoveInteraction&> OnWillArriveEvent;
    engine::Signal<MoveInteraction&> OnDidArriveEvent;
    engine::Signal<MoveInteraction&> OnWillLeaveEvent;
    engine::Signal<MoveInteraction&> OnDidLeaveEvent;

protected:
    void Start() override;
    /// A point on a body can be used only while that body sleeps.
    virtual bool CanInteractionImpl() const;
    /// For a point that holds something still from the arrival until the click that leaves it.
    virtual void SetTargetFrozen(bool /*frozen*/) {}

    /// The body on or above the point; null when there is none.
    engine::Body* GetBody() const { return _cashedRigidBody; }

private:
    void CollectColliders();
    void RecordPosition() const;
    void SetRidden(bool ridden);

    std::string _pointID = "MovePoint";
    engine::Ref<engine::Transform> _biteAnchor;
    bool _hasMovePosition = false;
    bool _anywhereMove = false;
    engine::Ref<engine::Transform> _moveAnchor;  ///< Where the eye goes.
    engine::Ref<engine::Animator> _animator;
    std::string _triggerName;  ///< The animator's flag that is set while the player is here.

    engine::Ref<IPonPonCollider> _ponponCollider;
    engine::Ref<engine::Body> _cashedRigidBody;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace QZ::Action
