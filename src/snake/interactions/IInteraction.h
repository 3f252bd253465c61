#pragma once

#include <span>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Body;
class Renderer;
class Texture;
}  // namespace engine

namespace QZ {

/// How the jaws hold a bitten body.
enum class BiteTentionJointType { LockPositionAndRotation, LockPositionOnly };

}  // namespace QZ

namespace QZ::Action {

class ISignboard;
namespace Model {
struct SnakeActionData;
}

/// Something the pointer can select: a component on the same object as the collider that the pointer hits. What a
/// click does depends on which of the interfaces below it also has.
class IInteraction {
public:
    virtual ~IInteraction() = default;

    virtual engine::Transform& CachedTrans() const = 0;
    /// What stands for the target when it is compared with the move point the player is on.
    virtual engine::Transform& MoveInteractionTrans() const = 0;
    /// What flashes when it is selected.
    virtual std::span<const engine::Ref<engine::Renderer>> Renderers() const = 0;
    virtual engine::Asset<engine::Texture> OverrideIcon() const = 0;
    /// A click may start its action.
    virtual bool CanInteraction() const = 0;
    /// Its action lasts until a second click or a forced finish.
    virtual bool NeedToggleAction() const = 0;
    virtual void Interact() = 0;
    /// Only for an action that lasts.
    virtual void FinishInteract() = 0;
    /// Starts the selection flash.
    virtual void ActionEffect(const Model::SnakeActionData& actionData) = 0;
};

/// A target that is bitten and held.
class IBiteInteraction : public virtual IInteraction {
public:
    /// It is bitten at `BiteTo()`, not where the pointer hit.
    virtual bool HasBitePosition() const = 0;
    virtual engine::Vec3 BiteTo() const = 0;
    virtual BiteTentionJointType GetJointType() const = 0;
    virtual void OnBiteBegin() = 0;
    virtual void OnBiteEnd() = 0;
    /// Null when it has no body.
    virtual engine::Body* CashedRigidbody() const = 0;
};

/// A place the player travels to. The neighbouring point of a notification may be null.
class IMoveInteraction : public virtual IInteraction {
public:
    virtual const std::string& PointID() const = 0;
    virtual void SetPointID(std::string id) = 0;
    /// The player goes to `MoveTo()`, not to where the pointer hit.
    virtual bool HasMovePosition() const = 0;
    /// An area that can be picked again by a player who is already in it.
    virtual bool AnywhereMove() const = 0;
    virtual engine::Vec3 MoveTo() const = 0;
    /// What the head reaches for on the way; null for where the pointer hit.
    virtual engine::Transform* GetBiteAnchor() const = 0;
    virtual void OnWillSnakeArrive(IMoveInteraction* previous) = 0;
    virtual void OnDidSnakeArrive(IMoveInteraction* previous) = 0;
    virtual void OnWillSnakeLeave(IMoveInteraction* next) = 0;
    virtual void OnDidSnakeLeave(IMoveInteraction* next) = 0;
};

/// A target that opens a signboard.
class ITalkInteraction : public virtual IInteraction {
public:
    /// Null when it has none.
    virtual ISignboard* Signboard() = 0;
};

/// A world-space button. Its click comes through the UI, not through the snake.
class IUIInteraction : public virtual IInteraction {
public:
    /// The pointer may select it now.
    virtual bool CanReticleReaction() const = 0;
};

/// A target that a click collects.
class IGetItemInteraction : public virtual IInteraction {
public:
    engine::Signal<IGetItemInteraction&> OnGot;
};

/// A target that only reacts to being pointed at.
class IGazeInteraction : public virtual IInteraction {};

/// Whether `target` is of any of these kinds; false for null.
template <class... Kinds>
bool IsKind(const IInteraction* target) {
    return (... || (dynamic_cast<const Kinds*>(target) != nullptr));
}

}  // namespace QZ::Action
