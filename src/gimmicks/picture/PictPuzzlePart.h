#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace QZ::Action {
class BiteInteraction;
}

namespace QZ::System {
class GimmickEventCollider;
}

namespace QZ::Gimmick {

/// A slot's occupant in a sliding picture: a tile, or the blank. The manager links every part that lies in line with
/// the blank to its neighbour one step nearer the blank, so that a line moves as one.
class PictPuzzlePart : public engine::Component {
public:
    static void Describe(engine::Schema<PictPuzzlePart>& schema);

    /// Toward the blank, while linked.
    const engine::Vec3& MoveDirection() const { return _moveDirection; }
    void SetMoveDirection(const engine::Vec3& direction) { _moveDirection = direction; }
    /// Where the part stood when the picture was last linked: its slot.
    const engine::Vec3& Pivot() const { return _pivot; }
    PictPuzzlePart* LinkedPart() const { return _linkedPart; }
    void SetLinkedPart(PictPuzzlePart* part) { _linkedPart = part; }
    bool CanMove() const { return _linkedPart; }

    /// Lights the line up to the blank.
    virtual void Active() {}
    /// Puts the line's looks back and has it judged.
    virtual void Inactive() {}
    /// Slides the line toward the blank: 0 in its slots, 1 one slot on.
    virtual void Move(float /*t*/) {}
    /// Nudges the line a little way toward the blank, as the same fraction of a slot.
    virtual void PreMove(float /*strength*/) {}
    virtual void UpdatePivot() { _pivot = GetTransform().Position(); }

    engine::Signal<PictPuzzlePart&> OnTouch;
    engine::Signal<PictPuzzlePart&> OnUntouch;

private:
    engine::Vec3 _moveDirection;
    engine::Vec3 _pivot;
    engine::Ref<PictPuzzlePart> _linkedPart;
};

/// The empty slot, from which the lines are found.
class PictPuzzleBlankPart : public PictPuzzlePart {
public:
    static void Describe(engine::Schema<PictPuzzleBlankPart>& schema);

    float RayLength() const { return _rayLength; }
    /// Takes the slot that the last tile left.
    void ResetPosition(const engine::Vec3& position) { GetTransform().SetPosition(position); }

private:
    float _rayLength = 12.5f;
};

/// A tile, with a bite target on its object. It reports its bites as touches.
class PictPuzzleMovePart : public PictPuzzlePart {
public:
    static void Describe(engine::Schema<PictPuzzleMovePart>& schema);

    void Active() override;
    void Inactive() override;
    void Move(float t) override;
    void PreMove(float strength) override;

private:
    void OnCreate() override;
    void Bitten() { OnTouch(*this); }
    void UnBitten() { OnUntouch(*this); }
    void SlideToward(float t);

    engine::Asset<engine::Material> _touchedMaterial;  ///< shown while its line is held
    engine::Ref<System::GimmickEventCollider> _eventCollider;
    engine::Asset<engine::Material> _backupMaterial;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<Action::BiteInteraction> _biteInteraction;
};

}  // namespace QZ::Gimmick
