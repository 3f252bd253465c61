/*
 * Owns all objects in one unordered vector and keeps parents, sibling lists and scenes consistent.
 * Freeing takes two passes, components first and objects second, and expires each component before
 * its destructor runs.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

namespace engine {

Object& ObjectStore::Create(std::string name, Scene& scene, Transform* parent) {
    Object& object = *_objects.emplace_back(std::make_unique<Object>(std::move(name), scene));
    object._storeIndex = _objects.size() - 1;
    Link(object, scene, parent);
    return object;
}

void ObjectStore::Relink(Object& object, Scene& scene, Transform* parent) {
    Unlink(object);
    Link(object, scene, parent);
    object._transform.MarkStale();
    object._transform.NotifyReparented();
}

void ObjectStore::Link(Object& object, Scene& scene, Transform* parent) {
    // Parent and scene are set before Siblings() is asked, since they decide which list the
    // transform belongs to.
    object._transform._parent = parent;
    object.MoveToScene(parent != nullptr ? parent->GetObject().GetScene() : scene);
    object._transform.Siblings().push_back(&object._transform);
}

void ObjectStore::Unlink(Object& object) {
    // From the back, which is the order in which a scene's roots are freed.
    std::vector<Transform*>& siblings = object._transform.Siblings();
    // A reverse iterator's base() lies one element further on, hence the std::next: for B in A, B,
    // C it yields B, not C.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), &object._transform)).base());
}

void ObjectStore::Free(Object& root) {
    // A component's destructor may still use any of the transforms.
    FreeComponents(root);
    Unlink(root);
    FreeObjects(root);
}

void ObjectStore::Free(Component& component) {
    auto& components = component.GetObject()._components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held until the end of the function, so the destructor runs when the list is already in order
    // and references read as absent.
    const std::unique_ptr<Component> owned = std::move(*place);
    components.erase(place);
    component.Expire();
}

void ObjectStore::FreeComponents(Object& object) {
    for (Transform* child : object._transform._children) FreeComponents(child->GetObject());
    while (!object._components.empty()) {
        const std::unique_ptr<Component> last = std::move(object._components.back());
        object._components.pop_back();
        last->Expire();
    }
}

void ObjectStore::FreeObjects(Object& object) {
    for (Transform* child : object._transform._children) FreeObjects(child->GetObject());
    // Read only after the children are freed, because their removal may have moved this object.
    // The last object then fills the hole: freeing 1 of 5 gives index 1 to the one at 4.
    const std::size_t index = object._storeIndex;
    _objects.back()->_storeIndex = index;
    std::swap(_objects[index], _objects.back());
    _objects.pop_back();
}

}  // namespace engine
