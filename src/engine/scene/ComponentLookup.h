#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Object;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

namespace detail {

enum class Reach { Self, Children, Parents };

/// Calls `visit` for each component in reach until it returns false, and says whether it got through all of them.
using ComponentVisitor = bool (*)(Component& component, void* context);
bool VisitComponents(const Object& start, Reach reach, Inactive inactive, ComponentVisitor visit, void* context);
bool VisitAllComponents(Inactive inactive, ComponentVisitor visit, void* context);
[[noreturn]] void ThrowMissingComponent(const Object& object, const std::type_info& type);
const Life& LifeOfComponent(const Component& component);

template <class T, class Base = Component>
bool TakeFirst(Base& component, void* found) {
    T* match = dynamic_cast<T*>(&component);
    if (match != nullptr) *static_cast<Ref<T>*>(found) = Ref<T>(match, LifeOfComponent(component));
    return match == nullptr;
}

template <class T>
bool TakeAll(Component& component, void* found) {
    Ref<T> match;
    if (!TakeFirst<T>(component, &match)) static_cast<std::vector<Ref<T>>*>(found)->push_back(match);
    return true;
}

}  // namespace detail

/// Finding components by class or interface, offered alike by objects, transforms and components. The order is always
/// an object's components as listed, then its children depth first. Searches up and down begin at the object itself,
/// active or not.
template <class Self>
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(detail::Reach::Self, Inactive::Include);
    }
    /// For a component that must be there: throws an error that names the object and the class.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (found == nullptr) detail::ThrowMissingComponent(Origin(), typeid(T));
        return *found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(detail::Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(detail::Reach::Parents, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(detail::Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParents(Inactive inactive = Inactive::Skip) const {
        return All<T>(detail::Reach::Parents, inactive);
    }

private:
    const Object& Origin() const { return static_cast<const Self&>(*this).GetObject(); }

    template <class T>
    Ref<T> First(detail::Reach reach, Inactive inactive) const {
        Ref<T> found;
        detail::VisitComponents(Origin(), reach, inactive, detail::TakeFirst<T>, &found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(detail::Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        detail::VisitComponents(Origin(), reach, inactive, detail::TakeAll<T>, &found);
        return found;
    }
};

/// The first component of a class or interface in all loaded scenes. It walks every object: keep the result.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    detail::VisitAllComponents(inactive, detail::TakeFirst<T>, &found);
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    detail::VisitAllComponents(inactive, detail::TakeAll<T>, &found);
    return found;
}

}  // namespace engine
