#pragma once

#include "snake/interactions/InteractionBase.h"

namespace QZ::Action {

/// Something the snake can bite and pull about. It tells the `IBiteHandler`s on its object.
class BiteInteraction : public InteractionBase, public IBiteInteraction {
public:
    static void Describe(engine::Schema<BiteInteraction>& schema);

    bool CanInteraction() const override { return true; }
    bool NeedToggleAction() const override { return true; }
    void Interact() override;
    void FinishInteract() override { OnUnBitten(); }

    bool HasBitePosition() const override { return _bitePosAnchor != nullptr; }
    engine::Vec3 BiteTo() const override { return _bitePosAnchor->Position(); }
    BiteTentionJointType GetJointType() const override { return _jointType; }
    void OnBiteBegin() override;
    void OnBiteEnd() override;
    engine::Body* CashedRigidbody() const override { return _rigidbody; }

    /// From the click until the snake lets go.
    bool IsBited() const { return _isBited; }

    /// At the click, before `OnBiteBegin`.
    engine::Signal<> OnBitten;
    /// When the snake has let go, after `OnBiteEnd`.
    engine::Signal<> OnUnBitten;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _bitePosAnchor;
    BiteTentionJointType _jointType = BiteTentionJointType::LockPositionAndRotation;
    bool _isAutoKinematic = false;      ///< The body is frozen whenever it falls asleep, until the next bite.
    float _overrideAnglarDrag = 20.0f;  ///< The least angular drag while held.

    engine::Ref<engine::Body> _rigidbody;
    float _preAngularDrag = 0.0f;
    bool _isBited = false;
};

/// A bite target that cannot be held: the snake lets go by itself a moment after the click.
class PretendingBiteInteraction : public BiteInteraction {
public:
    static void Describe(engine::Schema<PretendingBiteInteraction>& schema);

    void OnBiteBegin() override;
    void OnBiteEnd() override;

private:
    engine::Routine LetGoSoon();

    float _duration = 0.5f;  ///< seconds

    engine::Routine _coroutine;
};

}  // namespace QZ::Action
