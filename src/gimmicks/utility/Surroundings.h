#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace QZ::Gimmick {

/// The colliders within an object's own reach: the largest half-extent of its first renderer, else its first collider.
std::vector<engine::Ref<engine::Collider>> CollidersAround(const engine::Transform& center);

/// Tells the `Receiver` beside each of those colliders that `subject` is vanishing.
template <class Receiver, class Subject>
void NotifySurroundings(Subject& subject, void (Receiver::*notice)(Subject&)) {
    for (const engine::Ref<engine::Collider>& collider : CollidersAround(subject.CachedTrans())) {
        if (Receiver* receiver = collider->GetComponent<Receiver>()) (receiver->*notice)(subject);
    }
}

}  // namespace QZ::Gimmick
