/*
 * Ties the snake's parts together: each frame it drops a lost target, turns the body, runs the
 * joint, updates the neck and head, and records the poses. Move and Bite first store the target
 * through AimAt and then start the base class's action; Bite also sends the neck out. On release
 * the neck either draws back over several frames or snaps to rest. The animation controller's
 * status decides what may change meanwhile, such as the hand side.
 */
#include "snake/body/SnakeControllerMain.h"

#include "core/hub/EventManager.h"
#include "core/hub/SystemManager.h"
#include "engine/platform/Headset.h"
#include "snake/actions/SnakeBiteActionBase.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/body/SnakeJointController.h"
#include "snake/pointer/InteractionReticle.h"
#include "snake/spline/SnakeSpline.h"

using namespace engine;

namespace QZ {

using Status = SnakeAnimeController::Status;

void SnakeControllerMain::Describe(Schema<SnakeControllerMain>& schema) {
    schema.Base<SnakeControllerBase>()
        .Required("_meshRoot", &SnakeControllerMain::_meshRoot)
        .Required("_bodyTrans", &SnakeControllerMain::_bodyTrans)
        .Field("_headTrans", &SnakeControllerMain::_headTrans)
        .Required("_baseOffset", &SnakeControllerMain::_baseOffset)
        .Required("_jointController", &SnakeControllerMain::_jointController)
        .Required("_animeController", &SnakeControllerMain::_animeController)
        .Required("_spline", &SnakeControllerMain::_spline)
        .Required("_controller", &SnakeControllerMain::_controller)
        .Required("_supportLine", &SnakeControllerMain::_supportLine)
        .Required("_lineRendererTrans", &SnakeControllerMain::_lineRendererTrans)
        .Required("_lookPoint", &SnakeControllerMain::_lookPoint)
        .Field("_handRotationAvoidNum", &SnakeControllerMain::_handRotationAvoidNum)
        .Field("_shrinkDuration", &SnakeControllerMain::_shrinkDuration)
        .Field("_settleDuration", &SnakeControllerMain::_settleDuration)
        .Field("_isDebug", &SnakeControllerMain::_isDebug)
        .Operation("OnShrinkBegin", &SnakeControllerMain::OnShrinkBegin)
        .Operation("ForceIdle", &SnakeControllerMain::ForceIdle);
}

void SnakeControllerMain::OnCreate() {
    _bones = SnakeSkeleton::Collect(*_meshRoot);
    if (_handRotationAvoidNum > _bones.BodyCount()) ReportError("_handRotationAvoidNum exceeds the body bones");
    if (System::SystemManager* hub = System::SystemManager::Instance()) {
        hub->Event().PlayerEventKeyDispatcher.Attach(this, &SnakeControllerMain::ReceiveEventMoveStart);
    }
}

void SnakeControllerMain::Update() {
    SnakeControllerBase::Update();
    // Comes before the joint and neck updates, so that they don't work on a target that has gone.
    DropLostTarget();
    UpdateHandedness(false);

    UpdateBodyRotation();
    _jointController->Execute(_animeController->GetStatus() == Status::Shrink);
    UpdateNeck();

    const Vec3 reticle = Reticle().GetTransform().Position();
    // Follows the reticle only at rest, so it keeps the last idle point while the neck is out or
    // drawing back.
    if (_animeController->GetStatus() == Status::Idle) _backupReticlePoint = reticle;
    UpdateHeadRotation();
    UpdateLineRenderer(reticle);
    // Comes last, because the next frame of a reach shows these poses and they should include this
    // frame's changes.
    _animeController->UpdateRecord();
}

// A move goes on without its point: it ends by itself behind the fade.
void SnakeControllerMain::DropLostTarget() {
    if (!IsBited() || _isMoveInteraction) return;
    // A joint whose body is gone counts as lost even if the target object is still active.
    const bool hasLostBody = _jointController->GetBiteJoint() != nullptr && _jointController->BittenBody() == nullptr;
    if (hasLostBody || !_extendTargetObject || !_extendTargetObject->IsActive()) ForceFinishAction();
}

void SnakeControllerMain::UpdateHandedness(bool isStart) {
    const bool isLeft = Headset::Get().IsLeftHanded();
    // The side is not switched while the neck reaches or holds, as that would shift the base in
    // the middle of a bite; isStart overrides this.
    if (!isStart && (_animeController->IsOut() || _animeController->IsLeftHandMode() == isLeft)) return;

    _animeController->SetLeftHandMode(isLeft);
    Vec3 offset = _baseOffset->LocalPosition();
    // The sign is set, not flipped, so repeating it changes nothing: 0.1 and -0.1 both become -0.1
    // for the left hand.
    offset.x = isLeft ? -std::abs(offset.x) : std::abs(offset.x);
    _baseOffset->SetLocalPosition(offset);
}

void SnakeControllerMain::UpdateLineRenderer(const Vec3& targetPosition) {
    Object& line = _lineRendererTrans->GetObject();
    if (line.IsActiveSelf()) {
        _lineRendererTrans->LookAt(targetPosition);
        _lookPoint->SetPosition(targetPosition);
    }
    line.SetActive(Reticle().GetObject().IsActiveSelf());
}

// Runs before the base class starts the action, so that the target, flags and rotation already
// belong to the new one.
void SnakeControllerMain::AimAt(const Vec3& targetPoint) {
    InitExtendTarget(targetPoint);
    InitInteraction();
    UpdateInteractionRotation(targetPoint);
}

void SnakeControllerMain::InitExtendTarget(const Vec3& targetPoint) {
    Action::IInteraction* target = CurrentInteraction();
    _extendTargetPoint = targetPoint;
    // With no interaction there is no object, and DropLostTarget then ends the action as soon as
    // it counts as bitten.
    _extendTargetObject = target != nullptr ? &target->CachedTrans().GetObject() : nullptr;
    _isMoveInteraction = Action::IsKind<Action::IMoveInteraction>(target);
}

void SnakeControllerMain::InitInteraction() {
    _spline->SetAutoBuild(false);
    // Clears what SetShrinkForceAnime set when an earlier bite broke.
    _spline->SetForceUnbite(false);
    _isShrinkForceAnime = false;
}

void SnakeControllerMain::UpdateInteractionRotation(const Vec3& targetPoint) {
    _recordExtendRotation = LookRotation(targetPoint - _supportLine->Position());
}

void SnakeControllerMain::Move(const Vec3& bitePos, const Vec3& movePos) {
    AimAt(bitePos);
    SnakeControllerBase::Move(bitePos, movePos);
}

void SnakeControllerMain::Bite(const Vec3& targetPos, Transform* moveTrans, BiteTentionJointType jointType) {
    AimAt(targetPos);
    SnakeControllerBase::Bite(targetPos, moveTrans, jointType);
    _animeController->OnExtendBegin();
}

void SnakeControllerMain::Unbite(bool force) {
    SnakeControllerBase::Unbite(force);
    _animeController->OnShrinkBegin();
}

void SnakeControllerMain::ReceiveSwipe(const Vec2& touchPosition) {
    _jointController->ReceiveSwipe(touchPosition);
}

void SnakeControllerMain::ReceiveJointBreak(float breakForce) {
    // Played first, while the jaws are still where the bite broke, since the effect copies their
    // pose.
    if (Action::SnakeBiteActionBase* bite = BiteAction()) bite->PlayForceUnBiteEffect();
    _jointController->ReceiveJointBreak(breakForce);
    // Set before the base class handles the break, so whatever that starts already finds the
    // forced return.
    SetShrinkForceAnime();
    SnakeControllerBase::ReceiveJointBreak(breakForce);
}

void SnakeControllerMain::ReceiveEventMoveStart(PlayerEventKey id) {
    if (id == PlayerEventKey::MOVE_START) ForceIdle();
}

void SnakeControllerMain::MoveCancelHandler() {
    SnakeControllerBase::MoveCancelHandler();
    ForceIdle();
}

void SnakeControllerMain::SetShrinkForceAnime() {
    _isShrinkForceAnime = true;
    _spline->SetForceUnbite(true);
}

void SnakeControllerMain::OnShrinkBegin() {
    _shrinkTime = TimeBuff(_shrinkDuration);
}

// A forced release ends at once: neck at rest, collider back, spline off. Otherwise the neck
// starts to draw back, and RequestUnbite does nothing if it is already doing so. The joint
// controller is told last in both cases.
void SnakeControllerMain::OnUnbite(bool isForceIdle) {
    if (isForceIdle) {
        _animeController->RequestIdle();
        _jointController->ResetColliderPosition();
        _spline->SetDisable();
    } else {
        _animeController->RequestUnbite();
    }
    _jointController->OnUnbite();
}

bool SnakeControllerMain::GetStrechParameter(Vec3& bitePoint, Vec3& strech, const Transform* checkTransform) {
    // A stretch of zero length counts as none, so a true result comes with a usable direction. The
    // stretch is looked at only after the joint controller has reported one.
    return _jointController->GetStrechParameter(bitePoint, strech, checkTransform) &&
           !Approximately(SquaredLength(strech), 0.0f);
}

SnakeJointController& SnakeControllerMain::GetJointController() const {
    return *_jointController;
}

SnakeAnimeController& SnakeControllerMain::GetAnimeController() const {
    return *_animeController;
}

SnakeSpline& SnakeControllerMain::GetSpline() const {
    return *_spline;
}

}  // namespace QZ
