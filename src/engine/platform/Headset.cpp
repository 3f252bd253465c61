#include "engine/platform/Headset.h"

#include "engine/scene/Transform.h"

namespace engine {

void Headset::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _before = _now;
    if (_device != nullptr) _now = _device->Poll();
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
