/*
 * Finds components by a class known at run time, names an object by its place in the scene, and
 * writes a field by its name. The functions share no state and do not call one another. The first
 * two only read the scene, while `ChangeComponentField` writes straight into a live component
 * through its class description.
 */
#include "foundation/utility/GameObjectUtility.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

std::vector<Ref<Component>> GameObjectUtility::FindAllObjectsOfType(const ClassInfo& type) {
    std::vector<Ref<Component>> found;
    for (const Ref<Component>& component : FindComponents<Component>(Inactive::Include)) {
        // Only the last find is compared, which relies on the components of one object coming one
        // after another. Two matches on the same object give one entry, the first.
        const bool isRepeat = !found.empty() && &found.back()->GetObject() == &component->GetObject();
        if (&component->GetClass() == &type && !isRepeat) found.push_back(component);
    }
    return found;
}

std::string GameObjectUtility::GetHierarchyPath(const Object& target) {
    const Transform& transform = target.GetTransform();
    const Transform* parent = transform.Parent();
    // The recursion ends at a root, which puts the scene in front: for Props at index 0 in Stage1,
    // "/Stage1" comes back from here and the next line makes it "/Stage1/Props0".
    const std::string above = parent ? GetHierarchyPath(parent->GetObject()) : "/" + target.GetScene().Name();
    return fmt::format("{}/{}{}", above, target.Name(), transform.SiblingIndex());
}

void EditorUtility::ChangeComponentField(std::string_view gameObjectName, std::string_view componentName,
                                         std::string_view fieldName, const std::string& fieldVal) {
    const Ref<Object> object = FindObject(gameObjectName);
    for (const auto& component : object->Components()) {
        const ClassInfo& type = component->GetClass();
        const FieldInfo* field = type.name == componentName ? type.FindField(fieldName) : nullptr;
        if (field == nullptr) continue;

        void* value = field->Address(component.get());
        if (field->type->id == typeid(std::string)) {
            *static_cast<std::string*>(value) = fieldVal;
        } else if (field->type->id == typeid(int)) {
            *static_cast<int*>(value) = std::stoi(fieldVal);
        } else {
            // The default is taken from a newly created component, which has to live until the
            // copy is done. `fieldVal` is not read here.
            const std::unique_ptr<Component> fresh = type.create();
            field->type->copy(field->Address(fresh.get()), value, {});
        }
        return;
    }
    throw std::invalid_argument(fmt::format("{} has no field {}.{}", object->Path(), componentName, fieldName));
}

}  // namespace Tuvesk::Vuvorire::Utility
