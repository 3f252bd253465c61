/*
 * Tells which scene an object is in, searches an object tree by name, and moves an object along
 * one world axis. `FindDeep` hands its search to the recursive `FindNamed`, and the three position
 * setters share `SetCoordinate`. Nothing is kept between calls.
 */
#include "foundation/utility/ObjectExtensions.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Extension {
namespace {

Object* FindNamed(Object& object, std::string_view name, bool includeInactive) {
    if (object.Name() == name) return &object;
    for (const Transform* child : object.GetTransform().Children()) {
        // An inactive child is skipped with everything below it. The object the search starts from
        // is tested whatever its state.
        if (!includeInactive && !child->GetObject().IsActive()) continue;
        // A match deep under the first child wins over a second child with the same name.
        if (Object* found = FindNamed(child->GetObject(), name, includeInactive)) return found;
    }
    return nullptr;
}

void SetCoordinate(Transform& transform, int axis, float value) {
    // `axis` is 0, 1 or 2. The whole position is read first, so the other two coordinates go back
    // unchanged.
    Vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}

}  // namespace

Ref<Scene> GameObjectExtension::GetBelongsScene(const Object& target) {
    Scene& scene = target.GetScene();
    return &scene != &Scenes::Get().Shelf() ? &scene : nullptr;
}

bool GameObjectExtension::IsInActiveScene(const Object& target) {
    return &target.GetScene() == &Scenes::Get().Active();
}

Ref<Object> ComponentExtensions::FindDeep(const Component& self, std::string_view name, bool includeInactive) {
    return FindNamed(self.GetObject(), name, includeInactive);
}

void TransformExtension::SetPosX(Transform& trans, float x) {
    SetCoordinate(trans, 0, x);
}

void TransformExtension::SetPosY(Transform& trans, float y) {
    SetCoordinate(trans, 1, y);
}

void TransformExtension::SetPosZ(Transform& trans, float z) {
    SetCoordinate(trans, 2, z);
}

}  // namespace Tuvesk::Vuvorire::Extension
