#pragma once

#include <algorithm>
#include <utility>
#include <vector>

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

}  // namespace ListExtensions

}  // namespace Tuvesk::Vuvorire::Extension
