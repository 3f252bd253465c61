/*
 * Places a view at its authored distance from the camera, along the horizontal heading of the
 * gaze, and, if following is on, turns it a little toward that heading in each frame.
 */
#include "core/placement/LoadingViewRotater.h"

using namespace engine;

namespace QZ::View {

void LoadingViewRotater::Describe(Schema<LoadingViewRotater>& schema) {
    schema.Required("_targetCamera", &LoadingViewRotater::_targetCamera)
        .Field("_needsFollow", &LoadingViewRotater::_needsFollow);
}

void LoadingViewRotater::Start() {
    // Measured before the view is moved, because GoalOffset scales the heading by it.
    _distance = Length(Offset());
    GetTransform().SetPose(_targetCamera->Position() + GoalOffset(), FromToRotation(Offset(), GoalOffset()));
}

void LoadingViewRotater::Update() {
    if (!_needsFollow) return;
    const Vec3 offset = Offset();
    // The fraction is the frame time: at 0.02 s a frame covers 2 % of the angle left, so after a
    // second about 36 % of it remains.
    const Quat step = Slerp(kIdentity, FromToRotation(offset, GoalOffset()), Time::Delta());
    GetTransform().SetPose(_targetCamera->Position() + step * offset, LookRotation(offset));
}

Vec3 LoadingViewRotater::Offset() const {
    return GetTransform().Position() - _targetCamera->Position();
}

Vec3 LoadingViewRotater::GoalOffset() const {
    const Vec3 heading = Normalized(ProjectOnPlane(_targetCamera->Forward(), kUp));
    // Straight up or down there is no heading, and the view would end up inside the camera for good.
    return heading != kZero ? heading * _distance : Offset();
}

}  // namespace QZ::View
