#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Tuvesk::Vuvorire::Utility {

namespace GameObjectUtility {

/// The first `T` of every object in the loaded scenes, active or not, depth first.
template <class T>
std::vector<engine::Ref<T>> FindAllObjectsOfType() {
    std::vector<engine::Ref<T>> found = engine::FindComponents<T>(engine::Inactive::Include);
    const auto objectOf = [](T* match) { return &dynamic_cast<engine::Component&>(*match).GetObject(); };
    const auto repeats = std::ranges::unique(found, {}, objectOf);
    found.erase(repeats.begin(), repeats.end());
    return found;
}
/// The same for a class that is known only at run time. Its subclasses do not count.
std::vector<engine::Ref<engine::Component>> FindAllObjectsOfType(const engine::ClassInfo& type);

/// An object's identity across reloads: its scene, then each name with its sibling index, as "/Stage1/Props0/Lamp2".
std::string GetHierarchyPath(const engine::Object& target);

}  // namespace GameObjectUtility

namespace EditorUtility {

/// Every `T` on the active objects of one scene.
template <class T>
std::vector<engine::Ref<T>> FindAllObjects(std::string_view sceneName) {
    std::vector<engine::Ref<T>> found;
    if (const auto scene = engine::Scenes::Get().Find(sceneName)) {
        for (const engine::Transform* root : scene->Roots()) {
            if (!root->GetObject().IsActive()) continue;
            const auto below = root->GetComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// A debugging aid: sets a described text or integer field; a field of another type goes back to its default. Throws
/// when something named is missing.
void ChangeComponentField(std::string_view gameObjectName, std::string_view componentName, std::string_view fieldName,
                          const std::string& fieldVal);

}  // namespace EditorUtility

}  // namespace Tuvesk::Vuvorire::Utility
