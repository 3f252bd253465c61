/*
 * Poses the snake's body, neck and head according to the anime controller's status. Idle and
 * extend copy the animated bone poses, while bite and shrink use the spline once it is built and
 * fall back to the animation until then. The end of a shrink starts the settle timer, which
 * `FaceView` runs down while idle as it eases the body and its base back to the view.
 * `UpdateHeadRotation` must come after `UpdateNeck`, which writes rotations to the same bones.
 */
#include "core/player/Player.h"
#include "engine/render/Camera.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/spline/SnakeSpline.h"

using namespace engine;

namespace QZ {
namespace {

using Status = SnakeAnimeController::Status;

constexpr Vec3 kTowardHead{-1.0f, 0.0f, 0.0f};  ///< in a bone's space
constexpr int kFewestNeckBones = 10;
constexpr float kNeckRootDepth = 0.3f;

/// The rotation of a bone that points the way `facing` does, with its z axis up.
Quat BoneFacing(const Quat& facing) {
    return facing * AngleAxis(90.0f, kUp) * AngleAxis(90.0f, -kRight);
}

void SetPose(Transform& bone, const SnakeAnimeController::Record& pose) {
    bone.SetPose(pose.Position, pose.Rotation);
}

}  // namespace

void SnakeControllerMain::UpdateBodyRotation() {
    const Status status = _animeController->GetStatus();
    if (status != Status::Idle) {
        // The body follows the hand through a bite, and through a shrink for as long as the anchor
        // is attached; otherwise it holds the rotation in `_recordExtendRotation`.
        const bool followsHand =
            status == Status::Bite || (status == Status::Shrink && _jointController->IsAttachedAnchor());
        _bodyTrans->SetRotation(LookRotation(followsHand ? _controller->Forward() : _recordExtendRotation * kForward));
    } else if (const Camera* camera = Camera::Main()) {
        // Flattening the camera's forward onto the horizontal plane keeps a look up or down from
        // tilting the snake.
        FaceView(LookRotation(ProjectOnPlane(camera->GetTransform().Forward(), kUp)));
    }
}

// The view may have turned far during a bite, so after one the snake eases back beside it instead of jumping there.
void SnakeControllerMain::FaceView(const Quat& view) {
    const float before = _settleTimeLeft;
    _settleTimeLeft = std::max(before - Time::Delta(), 0.0f);
    // The share is measured against the time left before this frame. Going from 0.5 s to 0.4 s
    // gives a kept part of 0.8 and a share of 0.36. With no time left, kept is 0 and the share 1,
    // so the snake sits exactly at the view.
    const float kept = before > 0.0f ? _settleTimeLeft / before : 0.0f;
    const float share = 1.0f - kept * kept;

    // The base first, since the body is below it.
    const Quat body = Slerp(_bodyTrans->Rotation(), view, share);
    Transform& base = *_baseOffset->Parent();
    base.SetRotation(Slerp(base.Rotation(), view, share));
    _bodyTrans->SetRotation(body);
}

void SnakeControllerMain::UpdateNeck() {
    switch (_animeController->GetStatus()) {
        case Status::Extend: return UpdateExtend();
        case Status::Bite: return UpdateBite();
        case Status::Shrink: return UpdateShrink();
        default: return UpdateNodeAnimeTransform();
    }
}

void SnakeControllerMain::UpdateExtend() {
    _animeController->UpdateExtend(_extendTargetPoint, _extendTargetObject, _isMoveInteraction);
    UpdateNodeAnimeTransform();
}

void SnakeControllerMain::UpdateBite() {
    _spline->AutoBuild();
    if (_spline->IsBuild()) {
        UpdateNodeSplineTransform(false);
    } else {
        UpdateNodeAnimeTransform();
    }
}

void SnakeControllerMain::UpdateShrink() {
    bool isComplete = _animeController->UpdateShrink();
    // The flag only skips the build: a spline that is already built is still followed below.
    if (!_isShrinkForceAnime) _spline->AutoBuild();

    if (_spline->IsBuild()) {
        _shrinkTime.Update();
        UpdateNodeSplineTransform(true);
        _jointController->UpdateShrink(_shrinkTime.GetTime());
        if (_shrinkTime.GetRate() > 0.0f) _jointController->SetNodeColliderEnable(false);
        // With a spline, both the animation and the timer must have finished before the shrink
        // counts as complete.
        isComplete = isComplete && _shrinkTime.GetRate() >= 1.0f;
    } else {
        UpdateNodeAnimeTransform();
    }
    if (!isComplete) return;
    // Set before idle is requested, so that the first idle frame already eases instead of snapping
    // to the view.
    _settleTimeLeft = _settleDuration;
    _animeController->RequestIdle();
}

void SnakeControllerMain::UpdateNodeAnimeTransform() {
    // While the animator is paused, the bones keep the pose they last had.
    if (_animeController->IsPauseAnimator()) return;
    for (int i = 0; i < _bones.BodyCount(); ++i) SetPose(*_bones.body[i], _animeController->GetBodyBoneInfo(i));
    for (int i = 0; i < _bones.HeadCount(); ++i) SetPose(*_bones.head[i], _animeController->GetHeadBoneInfo(i));
}

// The first bone of the neck. Those before it hang under the body.
int SnakeControllerMain::GetBoneIndex() const {
    // Searches from near the head towards the tail for a bone lying more than `kNeckRootDepth`
    // below the body along its up axis. With 24 bones it starts at 14, which leaves at least ten
    // for the neck. With ten or fewer the loop never runs, and the neck starts at bone 0.
    for (int i = _bones.BodyCount() - kFewestNeckBones; i > 0; --i) {
        const Vec3 offset = _animeController->GetBodyBoneInfo(i).Position - _bodyTrans->Position();
        if (Dot(_bodyTrans->Up(), offset) < -kNeckRootDepth) return i;
    }
    return 0;
}

// While shrinking, the neck keeps the animation's positions and only has its rotations rebuilt.
void SnakeControllerMain::UpdateNodeSplineTransform(bool isShrink) {
    const int count = _bones.BodyCount();
    const int start = GetBoneIndex();
    const Vec3 axis = GetTransform().Position();

    SnakeAnimeController::Record previous;
    for (int i = 0; i < count; ++i) {
        SnakeAnimeController::Record pose = _animeController->GetBodyBoneInfo(i);
        if (i < start) {
            // Bones before the neck stand in a column through this object's x and z, at their
            // animated heights.
            pose.Position = {axis.x, pose.Position.y, axis.z};
        } else if (!isShrink) {
            // With 24 bones and a start of 14, bone 14 is at 0 and bone 23 at 0.9, so the last
            // bone stops short of the spline's end.
            pose.Position = _spline->GetPointAtTime(static_cast<float>(i - start) / static_cast<float>(count - start));
        }
        // A bone's rotation depends on where the next one lies, so each is written one step late.
        // The turn is added to the animated rotation, swinging the side that faces the head onto
        // the next bone. The last bone has no successor and takes the rotation of the one before
        // it.
        if (i > 0) {
            const Quat rotation =
                FromToRotation(previous.Rotation * kTowardHead, pose.Position - previous.Position) * previous.Rotation;
            _bones.body[i - 1]->SetPose(previous.Position, rotation);
            if (i == count - 1) _bones.body[i]->SetPose(pose.Position, rotation);
        }
        previous = pose;
    }
}

// Each of the last bones turns a share further toward the hand, so that the neck does not kink.
void SnakeControllerMain::UpdateHeadRotation() {
    const Status status = _animeController->GetStatus();
    if (status == Status::Bite || status == Status::Shrink || _bones.body.empty()) return;

    const Quat head = BoneFacing(status == Status::Idle ? System::Player::Orientation() : _bodyTrans->Rotation());
    const int shareCount = std::min(_handRotationAvoidNum, _bones.BodyCount());
    if (shareCount < 2) return _bones.body.back()->SetRotation(head);

    // An angle of 60 degrees over five bones gives 12 each. Outside idle, `head` is the body's own
    // facing, so the share is zero and the animated rotations stay.
    const float share = Angle(BoneFacing(_bodyTrans->Rotation()), head) / static_cast<float>(shareCount);
    if (_isDebug || Approximately(share, 0.0f)) return;

    const int first = _bones.BodyCount() - shareCount;
    Quat rotation = _animeController->GetBoneTrans(first)->Rotation();
    for (int i = first; i < _bones.BodyCount(); ++i) {
        const float remaining = Angle(rotation, head);
        // Limits the turn to one share: with 40 degrees remaining and a share of 12, the factor is
        // 0.3. Within the last share the bone takes `head` exactly.
        rotation = remaining > share ? Lerp(rotation, head, share / remaining) : head;
        _bones.body[i]->SetRotation(rotation);
    }
}

}  // namespace QZ
