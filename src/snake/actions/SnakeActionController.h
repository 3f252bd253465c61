#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "snake/actions/BreakableHold.h"
#include "snake/actions/ISnakeActionController.h"
#include "snake/actions/SnakeActionData.h"
#include "snake/interactions/IInteraction.h"
#include "snake/pointer/InteractionReticle.h"

namespace QZ {
class SnakeControllerBase;
class SnakePointer;
}  // namespace QZ

namespace QZ::Action {

/// The road of every click: finds what the player points at, shows what a click would do, and starts that action.
class SnakeActionController final : public engine::Tracked, public ISnakeActionController {
public:
    using PerformType = Action::PerformType;

    SnakeActionController(SnakeControllerBase& owner, SnakePointer& pointer, InteractionReticle& interactionIcon,
                          engine::Asset<Model::SnakeActionData> data);

    void Update() override;
    void ForcePerformAction(IInteraction& interaction, PerformType type) override;
    void ForceFinishAction() override { FinishAction(true); }
    void ResetCachedMoveTransform() override { _cachedMoveInteraction = nullptr; }
    /// Gives up a move that will never arrive: the player is still on the point it started from.
    void CancelMove();

    void SetSnakeActionData(engine::Asset<Model::SnakeActionData> data);
    void SetSnakePointer(SnakePointer& pointer);
    void SetInteractionIcon(InteractionReticle& reticle) { _reticle = &reticle; }
    /// Shows or hides the pointer, and with it allows or forbids buttons and the in-game menu.
    void SetReticleDisp(bool value);

    IInteraction* CurrentInteraction() const { return _currentInteraction; }
    engine::Color CurrentColor() const { return _snakeActionData->GetActionColor(_currentInteraction); }

private:
    void Subscribe();
    void UpdateHeldAction();
    static bool IsTouchAtSide();
    bool TrySnapTurn() const;

    /// Makes `target` current and says whether it may be acted on.
    bool ReactTo(IInteraction& target);
    void ReactToNothing(const engine::Vec3& point);
    /// Something that could be used lies beyond reach: the ring says it cannot be, and a click says why.
    void ReactToFarTarget(bool isClicked);
    bool IsUsable(const IInteraction& target) const;
    /// Whether something solid stands between the neck and the point it would bite, which it must not pass through.
    bool IsNeckBlocked(const IInteraction& target) const;
    bool LiesOnCurrentMovePoint(const engine::Transform& transform) const;
    void ShowFocus(IInteraction& target, bool isNew);
    void AnnounceFocus(const IInteraction& target) const;
    void ShowReticleAt(const engine::Vec3& point);
    bool IsReticleShown() const { return _reticle->GetObject().IsActiveSelf(); }

    void PerformAction(IInteraction& target, PerformType type);
    void BeginBite(IBiteInteraction& target);
    void BeginMove(IMoveInteraction& next, PerformType type);
    void CompleteMove();
    void FinishAction(bool force);

    SnakeControllerBase& _owner;
    engine::Ref<SnakePointer> _snakePointer;
    engine::Ref<InteractionReticle> _reticle;
    engine::Asset<Model::SnakeActionData> _snakeActionData;
    InteractionReticleData _reticleData;

    engine::Ref<IInteraction> _currentInteraction;
    engine::Vec3 _reactionPoint;            ///< Where the pointer meets it.
    bool _cachedInteractionEnable = false;  ///< Whether the reticle last showed it as usable.
    bool _isNeckBlocked = false;            ///< The current target is in sight, but the neck's way to it is not clear.
    mutable std::vector<engine::RayHit> _neckHits;

    bool _isActionPerforming = false;  ///< The current target is held.
    bool _isHoldingBite = false;       ///< Outlasts a bite target that is destroyed while held.
    BreakableHold _breakableHold;      ///< What held the bitten thing, to tell a pull that fell short.
    bool _isScrollEnable = true;       ///< The finger that clicked has left the pad since.
    float _touchContinueTime = 0.0f;   ///< seconds

    bool _isMoveOpen = false;  ///< From the click until the view is dark.
    engine::Ref<IMoveInteraction> _execMoveInteraction;
    engine::Ref<IMoveInteraction> _prevMoveInteraction;    ///< The point last arrived at.
    engine::Ref<IMoveInteraction> _cachedMoveInteraction;  ///< The point that cannot be picked: the player is on it.

    bool _isTalkEventExecute = false;  ///< Only buttons and the last talk target react.
    engine::Ref<IInteraction> _prevTalkInteraction;
};

}  // namespace QZ::Action
