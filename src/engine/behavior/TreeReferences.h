#pragma once

#include "engine/assets/ClassInfo.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/behavior/Task.h"

namespace engine {

/// How the fields of a tree's tasks are read: paths from the tree's object, and shared variables from its own.
class TreeReferences final : public References {
public:
    TreeReferences(Object& object, Variables& variables) : variables(variables), _object(object) {}

    Object& FindObject(const Node& path) const override { return FindObjectFrom(_object, path); }

    Variables& variables;

private:
    Object& _object;
};

}  // namespace engine
