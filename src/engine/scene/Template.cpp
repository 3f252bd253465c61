/*
 * Copying takes two passes. The first builds the whole hierarchy on the inert shelf and notes
 * which copy stands for which original; the second copies the component fields with that map
 * complete. The result is then moved to its real place, and Reconcile comes last, so nothing wakes
 * up half-built.
 */
#include "engine/scene/Template.h"

#include "engine/assets/ClassInfo.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Object& CopyObjects(const Object& source, Transform* parent, CopyMap& copies) {
    Object& copy = Service<ObjectStore>().Create(source.Name(), Scenes::Get().Shelf(), parent);
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.IsActiveSelf());

    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());

    copies[&source] = &copy;
    // Transforms and components are entered beside the objects, since a field may refer to any of
    // the three.
    copies[&from] = &to;
    for (const auto& component : source.Components()) copies[component.get()] = &copy.Attach(component->GetClass());
    for (const Transform* child : from.Children()) CopyObjects(child->GetObject(), &to, copies);
    return copy;
}

/// The copy is in place but still dormant.
Object& Copy(const Object& source, Transform* parent) {
    CopyMap copies;
    Object& copy = CopyObjects(source, nullptr, copies);
    // Inactive objects are included because they were copied too, and their components would
    // otherwise keep default fields.
    for (const Ref<Component>& original : source.GetComponentsInChildren<Component>(Inactive::Include)) {
        auto* component = static_cast<Component*>(copies.at(original.Get()));
        original->GetClass().Copy(original.Get(), component, copies);
        component->SetEnabled(original->IsEnabled());
    }
    Service<ObjectStore>().Relink(copy, Scenes::Get().Active(), parent);
    return copy;
}

}  // namespace

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    const Asset<Node> document = Resources::Load<Node>(file.Name());
    return std::make_shared<Template>(BuildTemplate(*document, file.Name(), Scenes::Get().Shelf()));
}

Object& Instantiate(const Object& source, Transform* parent) {
    Object& copy = Copy(source, parent);
    Service<Lifecycle>().Reconcile(copy);
    return copy;
}

Object& Instantiate(const Object& source, const Vec3& position, const Quat& rotation, Transform* parent) {
    Object& copy = Copy(source, parent);
    // The pose is in world terms, so it is set after the copy has its parent, and before
    // Reconcile, so that the callbacks already find it in place.
    copy.GetTransform().SetPose(position, rotation);
    Service<Lifecycle>().Reconcile(copy);
    return copy;
}

}  // namespace engine
