#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Visits an object's components of a class or interface, enabled or not, without allocating. `visit` may run game
/// code: components that it adds are left out, and none goes before the end of the frame.
template <class T, class Visitor>
void ForEachComponent(const Object& object, Visitor visit) {
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        if (T* match = dynamic_cast<T*>(object.Components()[i].get())) visit(*match);
    }
}

}  // namespace engine
