#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Owns the world's objects and links them into scenes. It runs no callback: that is `Lifecycle`'s part.
class ObjectStore {
public:
    /// The object stays dormant until `Lifecycle::Reconcile` reaches it.
    Object& Create(std::string name, Scene& scene, Transform* parent);
    /// Makes it the last child of `parent`, or with none the last root of `scene`. Its local pose stays.
    void Relink(Object& object, Scene& scene, Transform* parent);

    /// Frees an object and everything below it.
    void Free(Object& root);
    void Free(Component& component);

private:
    static void Link(Object& object, Scene& scene, Transform* parent);
    static void Unlink(Object& object);
    static void FreeComponents(Object& object);
    void FreeObjects(Object& object);

    std::vector<std::unique_ptr<Object>> _objects;
};

}  // namespace engine
