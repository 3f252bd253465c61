#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace engine::backend {

/// Two colliders that have met or parted. The vectors are as `first` sees them.
struct ContactEvent {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
    bool isEnter = false;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// What happened during a step, held back until game code may change the world again.
class ContactEvents {
public:
    void Add(const ContactEvent& event) { _contacts.push_back(event); }
    void AddBreak(Joint& joint) { _breaks.emplace_back(&joint); }
    void Deliver();

private:
    std::vector<ContactEvent> _contacts;
    std::vector<Ref<Joint>> _breaks;
};

}  // namespace engine::backend
