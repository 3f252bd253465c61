/*
 * Once a frame, in the input phase, passes waiting view requests to the device, polls it, then
 * poses the enabled trackers from the state just read.
 */
#include "engine/platform/Headset.h"

#include "engine/scene/Transform.h"

namespace engine {

void Headset::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // Done even without a device, so that a press or release does not show as new frame after
    // frame.
    _before = _now;
    if (_device == nullptr) return;
    if (const std::optional<Vec3> facing = std::exchange(_facing, std::nullopt); facing && !_trackers.empty()) {
        // The trackers turn within the rig, whose own turn is left out.
        const Transform* rig = _trackers.front()->GetTransform().Parent();
        const Vec3 ahead = rig != nullptr ? Inverse(rig->Rotation()) * *facing : *facing;
        // Yaw 0 is +z and 90 is +x. A direction straight up or down has no yaw and is dropped.
        if (ahead.x != 0.0f || ahead.z != 0.0f) _device->FaceToward(std::atan2(ahead.x, ahead.z) * kRadToDeg);
    }
    if (const std::optional<Vec2> turn = std::exchange(_turn, std::nullopt)) _device->TurnView(*turn);
    _now = _device->Poll();
    if (!_now.touching) _now.touchPosition = _before.touchPosition;
    for (PoseTracker* tracker : _trackers) tracker->Follow();
}

void PoseTracker::OnEnable() {
    Headset::Get()._trackers.push_back(this);
    Follow();
}

void PoseTracker::OnDisable() {
    std::erase(Headset::Get()._trackers, this);
}

void PoseTracker::Follow() {
    GetTransform().SetLocalRotation(TrackedRotation(Headset::Get()));
}

}  // namespace engine
