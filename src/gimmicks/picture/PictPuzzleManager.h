#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace QZ::Gimmick {

class PictPuzzleBlankPart;
class PictPuzzlePart;

/// The parts that lie in one direction from the blank, nearest first.
class PictPuzzlePartResult {
public:
    enum class ResultType { Up, Bottom, Left, Right };

    ResultType Type() const { return _type; }
    const std::vector<engine::Ref<PictPuzzlePart>>& PictPazzleParts() const { return _pictPazzleParts; }

private:
    friend class PictPuzzleManager;

    ResultType _type = ResultType::Up;
    std::vector<engine::Ref<PictPuzzlePart>> _pictPazzleParts;
};

/// A sliding picture on a wall: tiles in a grid and one blank. The snake bites a tile in line with the blank and pulls
/// it toward the blank, and the tile slides there with every tile between. The layout is the scene's own; whether the
/// picture is whole is for the tiles' event colliders to say, and the scene's wiring calls `SetComplete`.
class PictPuzzleManager : public engine::Component {
public:
    static void Describe(engine::Schema<PictPuzzleManager>& schema);

    void SetComplete() { _isComplete = true; }
    bool IsComplete() const { return _isComplete; }
    bool IsMoving() const { return _isMoving; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTouchHandler(PictPuzzlePart& part);
    void OnUntouchHandler(PictPuzzlePart& part);
    void OnBreakHandler();
    void UpdatePuzzle();
    void CollectLine(PictPuzzlePartResult& result, const engine::Vec3& rayDirection);
    void Move();
    engine::Routine MoveImpl();
    void MoveEnd(bool dontMove);

    float _duration = 1.0f;  ///< seconds
    float _strengthCoeff = 0.05f;
    float _moveThreashold = 0.8f;
    float _disconnectPower = 100.0f;

    std::vector<engine::Ref<PictPuzzlePart>> _puzzleParts;
    engine::Ref<PictPuzzleBlankPart> _puzzleBlank;
    engine::Ref<PictPuzzlePart> _puzzleBlankPart;
    engine::Ref<PictPuzzlePart> _currentPart;
    std::array<PictPuzzlePartResult, 4> _results;
    bool _isComplete = false;
    bool _isMoving = false;
    bool _isTouching = false;
    bool _needsMove = false;
    bool _isAttached = false;

    engine::Routine _move;
    std::vector<engine::RayHit> _hits;  ///< kept for the next line
};

}  // namespace QZ::Gimmick
