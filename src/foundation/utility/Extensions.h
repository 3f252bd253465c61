#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace Tuvesk::Vuvorire::Extension {

namespace ActionExtensions {

/// Calls an optional callback. A `Signal` needs no such care.
template <class Callback, class... Args>
void SafeInvoke(const Callback& callback, Args&&... arguments) {
    if (callback) callback(std::forward<Args>(arguments)...);
}

}  // namespace ActionExtensions

namespace ListExtensions {

/// Appends `item` unless the list has it already.
template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

/// Reorders the list from the world's random values, from the last element to the second, each swapped with one
/// before it; so no element stays in its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[engine::Random().Range(0, last)]);
    }
}

}  // namespace ListExtensions

}  // namespace Tuvesk::Vuvorire::Extension
