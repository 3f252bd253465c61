#include "gimmicks/picture/PictPuzzleManager.h"

#include <algorithm>

#include "core/hub/SystemManager.h"
#include "engine/physics/Physics.h"
#include "gimmicks/picture/PictPuzzlePart.h"
#include "keys/LayerDef.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

/// A steady pull of full strength measures a hair under it in some directions.
constexpr float kPullTolerance = 0.01f;

/// A smooth start and stop over -1..1.
float Ramp(float r) {
    if (r >= 1.0f) return 1.0f;
    if (r <= -1.0f) return -1.0f;
    const float r3 = r * r * r;
    return 1.875f * r - 1.25f * r3 + 0.375f * r3 * r * r;
}

}  // namespace

void PictPuzzleManager::Describe(Schema<PictPuzzleManager>& schema) {
    schema.Field("_duration", &PictPuzzleManager::_duration)
        .Field("_strengthCoeff", &PictPuzzleManager::_strengthCoeff)
        .Field("_moveThreashold", &PictPuzzleManager::_moveThreashold)
        .Field("_disconnectPower", &PictPuzzleManager::_disconnectPower)
        .Operation("SetComplete", &PictPuzzleManager::SetComplete);
}

void PictPuzzleManager::OnCreate() {
    _puzzleParts = GetComponentsInChildren<PictPuzzlePart>();
    for (PictPuzzlePart* part : _puzzleParts) {
        if (auto* blank = dynamic_cast<PictPuzzleBlankPart*>(part)) {
            _puzzleBlank = blank;
            _puzzleBlankPart = part;
        }
    }
    for (PictPuzzlePart* part : _puzzleParts) {
        if (part == _puzzleBlankPart) continue;
        part->OnTouch.Add(this, &PictPuzzleManager::OnTouchHandler);
        part->OnUntouch.Add(this, &PictPuzzleManager::OnUntouchHandler);
    }
    using Type = PictPuzzlePartResult::ResultType;
    for (const Type type : {Type::Up, Type::Bottom, Type::Left, Type::Right}) {
        _results[static_cast<int>(type)]._type = type;
    }
}

// The parts' colliders are in the world by the first frame.
void PictPuzzleManager::Start() {
    UpdatePuzzle();
}

void PictPuzzleManager::OnDestroy() {
    if (!_isAttached) return;
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->OnBreak.RemoveAll(this);
}

void PictPuzzleManager::OnTouchHandler(PictPuzzlePart& part) {
    if (_isComplete || _isMoving) return;
    _isTouching = true;
    _currentPart = &part;
    part.Active();
}

void PictPuzzleManager::OnUntouchHandler(PictPuzzlePart&) {
    _isTouching = false;
    // A picture restored as whole was never touched, yet its tiles still report the end of a bite.
    if (!_currentPart) return;
    if (!_isMoving) MoveEnd(true);
}

void PictPuzzleManager::Update() {
    if (_isComplete || !_isTouching || !_currentPart) return;
    SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    if (snake == nullptr) return;
    if (!std::exchange(_isAttached, true)) snake->OnBreak.Add(this, &PictPuzzleManager::OnBreakHandler);

    Vec3 bitePoint, stretch;
    if (!snake->GetStrechParameter(bitePoint, stretch) || !_currentPart->CanMove()) return;

    const Vec3 pull = ProjectOnPlane(-stretch, GetTransform().Forward());
    const float along = Dot(_currentPart->MoveDirection(), Normalized(pull));
    _needsMove = along >= _moveThreashold;

    const float full = _disconnectPower - kPullTolerance;
    if (SquaredLength(stretch) >= full * full) {
        Move();
        snake->ForceFinishAction();
        return;
    }
    _currentPart->PreMove(Clamp01(along) * _strengthCoeff);
}

// The break notice comes before the let-go, so a tile that is still held is the one that was pulled. A break on
// anything else, long after the last pull on a tile, must leave the picture be.
void PictPuzzleManager::OnBreakHandler() {
    if (_isComplete || !_isTouching || !_needsMove) return;
    Move();
}

void PictPuzzleManager::Move() {
    if (_isMoving) return;
    if (!_currentPart || !_currentPart->CanMove()) {
        MoveEnd(true);
        return;
    }
    _isMoving = true;
    System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_PANEL_SLIDE, &_currentPart->GetTransform());
    RestartRoutine(_move, MoveImpl());
}

Routine PictPuzzleManager::MoveImpl() {
    for (float elapsed = Time::Delta(); elapsed < _duration; elapsed += Time::Delta()) {
        if (_currentPart) _currentPart->Move((Ramp(2.0f * elapsed / _duration - 1.0f) + 1.0f) * 0.5f);
        co_await NextFrame();
    }
    if (_currentPart) {
        _currentPart->Move(1.0f);
        if (_puzzleBlank) _puzzleBlank->ResetPosition(_currentPart->Pivot());
    }
    MoveEnd(false);
    UpdatePuzzle();
}

void PictPuzzleManager::MoveEnd(bool dontMove) {
    _isMoving = false;
    if (!_currentPart) return;
    if (dontMove) _currentPart->PreMove(0.0f);
    _currentPart->Inactive();
}

void PictPuzzleManager::UpdatePuzzle() {
    for (PictPuzzlePart* part : _puzzleParts) {
        if (part != nullptr) part->SetLinkedPart(nullptr);
    }
    if (_puzzleBlank) {
        const Transform& blank = _puzzleBlank->GetTransform();
        using Type = PictPuzzlePartResult::ResultType;
        CollectLine(_results[static_cast<int>(Type::Up)], blank.Up());
        CollectLine(_results[static_cast<int>(Type::Bottom)], -blank.Up());
        CollectLine(_results[static_cast<int>(Type::Left)], -blank.Right());
        CollectLine(_results[static_cast<int>(Type::Right)], blank.Right());

        const Transform& self = GetTransform();
        const std::array towardBlank{-self.Up(), self.Up(), self.Right(), -self.Right()};
        for (const PictPuzzlePartResult& result : _results) {
            PictPuzzlePart* previous = _puzzleBlankPart;
            for (PictPuzzlePart* part : result._pictPazzleParts) {
                part->SetLinkedPart(previous);
                part->SetMoveDirection(towardBlank[static_cast<int>(result._type)]);
                previous = part;
            }
        }
    }
    for (PictPuzzlePart* part : _puzzleParts) {
        if (part != nullptr) part->UpdatePivot();
    }
}

// A tile with two colliders is met twice, and the blank's own collider may be met too: each part is kept once, and
// never the blank, or a part would be linked to itself.
void PictPuzzleManager::CollectLine(PictPuzzlePartResult& result, const Vec3& rayDirection) {
    result._pictPazzleParts.clear();
    Physics::RaycastAll({_puzzleBlank->GetTransform().Position(), rayDirection}, _puzzleBlank->RayLength(), _hits,
                        {.layers = LayerMask(~LayerMaskDef::IgnoreRaycast)});
    for (const RayHit& hit : _hits) {
        if (!hit.collider) continue;
        PictPuzzlePart* part = hit.collider->GetComponent<PictPuzzlePart>();
        if (part == nullptr || part == _puzzleBlankPart) continue;
        const auto isPart = [part](const Ref<PictPuzzlePart>& kept) { return kept.Get() == part; };
        if (std::ranges::any_of(result._pictPazzleParts, isPart)) continue;
        result._pictPazzleParts.emplace_back(part);
    }
}

}  // namespace QZ::Gimmick
