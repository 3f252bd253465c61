#pragma once

namespace QZ::Action {

class IInteraction;

/// Why an action is performed, which decides how a move looks.
enum class PerformType {
    Default,      ///< A click.
    ForceWarp,    ///< Silent, and the player takes the move point's rotation.
    ForceReturn,  ///< Silent, and the neck stays in.
};

/// Turns the player's input into the snake's actions, or declines to.
class ISnakeActionController {
public:
    virtual ~ISnakeActionController() = default;

    virtual void Update() = 0;
    /// Acts on a target without a click.
    virtual void ForcePerformAction(IInteraction& interaction, PerformType type) = 0;
    /// Lets go of whatever is held.
    virtual void ForceFinishAction() = 0;
    /// Forgets which move point the player is on, so that it can be picked again.
    virtual void ResetCachedMoveTransform() = 0;
};

/// Stands in for the real controller while input is locked. A forced let-go still gets through.
class DisableSnakeActionController final : public ISnakeActionController {
public:
    explicit DisableSnakeActionController(ISnakeActionController& wrapped) : _snakeActionController(wrapped) {}

    void Update() override {}
    void ForcePerformAction(IInteraction&, PerformType) override {}
    void ForceFinishAction() override { _snakeActionController.ForceFinishAction(); }
    void ResetCachedMoveTransform() override { _snakeActionController.ResetCachedMoveTransform(); }

private:
    ISnakeActionController& _snakeActionController;
};

}  // namespace QZ::Action
