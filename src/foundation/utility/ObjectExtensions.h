#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace Tuvesk::Vuvorire::Extension {

namespace GameObjectExtension {

/// The object's first `T`, which is added if there is none.
template <class T>
T& EnsureComponent(engine::Object& target) {
    T* found = target.GetComponent<T>();
    return found != nullptr ? *found : target.AddComponent<T>();
}

/// The loaded scene that holds the object; absent for a part of a template.
engine::Ref<engine::Scene> GetBelongsScene(const engine::Object& target);
bool IsInActiveScene(const engine::Object& target);

}  // namespace GameObjectExtension

namespace ComponentExtensions {

/// The first object of this name, depth first from the component's own.
engine::Ref<engine::Object> FindDeep(const engine::Component& self, std::string_view name,
                                     bool includeInactive = false);

}  // namespace ComponentExtensions

/// Each replaces one coordinate of the world position.
namespace TransformExtension {

void SetPosX(engine::Transform& trans, float x);
void SetPosY(engine::Transform& trans, float y);
void SetPosZ(engine::Transform& trans, float z);

}  // namespace TransformExtension

}  // namespace Tuvesk::Vuvorire::Extension

namespace TransformExtensions = Tuvesk::Vuvorire::Extension::TransformExtension;
