#pragma once

#include <memory>

#include "engine/Engine.h"
#include "snake/actions/ISnakeActionController.h"
#include "snake/interactions/IInteraction.h"

namespace QZ {

class BiteTension;
class Route;
class SnakePointer;
struct AnimationData;

namespace Action {
class InteractionReticle;
class SnakeActionBase;
class SnakeActionController;
class SnakeBiteActionBase;
class SnakeMoveActionBase;
class SnakeTalkAction;
}  // namespace Action

/// What every snake has, and how the rest of the game reaches the one in the scene: to make it let go, to lock its
/// input, to force a move. Its move, bite and talk actions are components on the same object.
class SnakeControllerBase : public engine::Component {
public:
    static void Describe(engine::Schema<SnakeControllerBase>& schema);
    /// Null in a place without a snake.
    static SnakeControllerBase* GetSnakeController();

    SnakeControllerBase();
    ~SnakeControllerBase() override;

    /// For the rig, which sets the camera first and makes an action controller current afterwards.
    virtual void Initialize();

    engine::Transform* CameraTrans() const { return _cameraTrans; }
    void SetCameraTrans(engine::Transform* camera) { _cameraTrans = camera; }
    /// Where flying items end up.
    engine::Transform* BodyAnchor() const { return _bodyAnchor; }
    SnakePointer* GetSnakePointer() const { return _snakePointer; }

    /// Null until one of the two has been made current.
    Action::ISnakeActionController* CurrentSnakeActionController() const { return _currentSnakeActionController; }
    /// Hands control to the player. The event is `EnableController`.
    void UseSnakeActionController(bool isSendEvent);
    /// Locks the player's input. The event is `DisableController`.
    void UseDisableSnakeActionController(bool isSendEvent);
    bool IsDisableActionController() const;

    /// What is pointed at or acted on; null for nothing.
    Action::IInteraction* CurrentInteraction() const;
    /// False while the action that started last is still running.
    virtual bool CanReaction() const;
    bool IsBited() const;
    /// Makes the snake let go, inside the call. It works while input is locked too.
    void ForceFinishAction();
    void ResetCachedMoveTransform();

    /// Gives the bite point and the pull on it, whose length is graded 0..100, and says whether there is a pull on
    /// `checkTransform`, or on anything for null.
    virtual bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech,
                                    const engine::Transform* checkTransform = nullptr) = 0;
    virtual BiteTension* GetBiteTension() { return nullptr; }
    /// Lets a body that is held by position only swing freely.
    virtual void ChangeDetailBiteConnectJoint() {}

    /// `bitePos` is what the head reaches for, `movePos` where the player goes.
    virtual void Move(const engine::Vec3& bitePos, const engine::Vec3& movePos);
    virtual void MoveReturn(const engine::Vec3& movePos);
    virtual void MoveWarp(const engine::Vec3& movePos, const engine::Quat& rotation);
    virtual void Talk(Action::ISignboard* signboard);
    /// The signboard being read, or null.
    Action::ISignboard* OpenSignboard() const;
    virtual void Bite(const engine::Vec3& targetPos, engine::Transform* target, BiteTentionJointType jointType);
    virtual void Unbite(bool force);
    virtual void GetItem() {}
    /// Each frame in which a finger rests on the pad during a bite; -1..1 on both axes.
    virtual void ReceiveSwipe(const engine::Vec2& /*touchPosition*/) {}
    virtual void ReceiveJointBreak(float breakForce);

    virtual void PushRoute(Route& /*route*/, const AnimationData& /*animationData*/, bool /*immediate*/) {}
    /// Null blends back from the alternative route.
    virtual void SetAltRoute(Route* /*route*/, const AnimationData& /*animationData*/) {}
    virtual void PopRoute(const AnimationData& /*animationData*/, bool /*immediate*/) {}

    virtual void MoveEndHandler() { OnMoved(); }
    /// Another fade cancelled a move before the rig jumped, so no `MOVE_START` will come. Overrides call this too.
    virtual void MoveCancelHandler();
    /// To be called when the neck is back after a bite: only then does the pointer react again.
    virtual void UnbiteEndHandler() { OnUnbited(); }

    engine::Signal<const engine::Vec3&> OnBited;
    engine::Signal<> OnUnbited;
    engine::Signal<> OnMoved;
    /// The bite broke; the snake has not let go yet.
    engine::Signal<> OnBreak;
    /// After every `ForceFinishAction`.
    engine::Signal<> OnFinishAction;

protected:
    /// Runs `UpdateImpl` once initialised.
    void Update() override;
    virtual void UpdateImpl();

    Action::InteractionReticle& Reticle() const { return *_reticle; }
    /// Null before `Initialize`, and for a snake that cannot bite.
    Action::SnakeBiteActionBase* BiteAction() const { return _snakeBiteAction; }

private:
    engine::Asset<Action::Model::SnakeActionData> _snakeActionData;
    engine::Ref<SnakePointer> _snakePointer;
    engine::Ref<Action::InteractionReticle> _reticle;
    engine::Ref<engine::Transform> _bodyAnchor;

    engine::Ref<engine::Transform> _cameraTrans;
    engine::Ref<Action::SnakeActionBase> _currentAction;  ///< The one that started last.
    engine::Ref<Action::SnakeMoveActionBase> _snakeMoveAction;
    engine::Ref<Action::SnakeBiteActionBase> _snakeBiteAction;
    engine::Ref<Action::SnakeTalkAction> _snakeTalkAction;
    std::unique_ptr<Action::SnakeActionController> _snakeActionController;
    std::unique_ptr<Action::DisableSnakeActionController> _disableSnakeActionController;
    Action::ISnakeActionController* _currentSnakeActionController = nullptr;
    bool _initialized = false;
};

}  // namespace QZ
