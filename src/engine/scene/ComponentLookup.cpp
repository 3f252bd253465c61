/*
 * Walks objects and their components for the typed searches, which pass in a visitor and a place
 * for results. A visitor that returns false ends the whole walk, through every level of recursion.
 */
#include "engine/scene/ComponentLookup.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Names.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine::detail {

bool VisitComponents(const Object& start, Reach reach, Inactive inactive, ComponentVisitor visit, void* context) {
    for (const auto& component : start.Components()) {
        if (!visit(*component, context)) return false;
    }
    if (reach == Reach::Children) {
        for (const Transform* child : start.GetTransform().Children()) {
            // The object's own switch is enough on the way down, and skipping a child skips
            // everything below it.
            if (inactive == Inactive::Skip && !child->GetObject().IsActiveSelf()) continue;
            if (!VisitComponents(child->GetObject(), reach, inactive, visit, context)) return false;
        }
    } else if (reach == Reach::Parents) {
        for (const Transform* above = start.GetTransform().Parent(); above != nullptr; above = above->Parent()) {
            if (inactive == Inactive::Skip && !above->GetObject().IsActive()) continue;
            // `Reach::Self` keeps the climb from descending into the children of each parent.
            if (!VisitComponents(above->GetObject(), Reach::Self, inactive, visit, context)) return false;
        }
    }
    return true;
}

bool VisitAllComponents(Inactive inactive, ComponentVisitor visit, void* context) {
    for (const auto& scene : Scenes::Get().Loaded()) {
        for (const Transform* root : scene->Roots()) {
            // Checked here because `VisitComponents` visits its starting object whether active or
            // not.
            if (inactive == Inactive::Skip && !root->GetObject().IsActive()) continue;
            if (!VisitComponents(root->GetObject(), Reach::Children, inactive, visit, context)) return false;
        }
    }
    return true;
}

void ThrowMissingComponent(const Object& object, const std::type_info& type) {
    throw std::logic_error(fmt::format("{} needs a {}", object.Path(), TypeName(type)));
}

// Lets the header's templates get at the life while `Component` is only declared there.
const Life& LifeOfComponent(const Component& component) {
    return component.GetLife();
}

}  // namespace engine::detail
