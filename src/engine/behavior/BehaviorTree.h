#pragma once

#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/behavior/Task.h"

namespace engine {

/// A plan of tasks that a `Behavior` runs, as a tree file writes it. See docs/content/behavior.md.
struct BehaviorTree {
    /// One node: a task's class, the fields written for it, and its children.
    struct Step {
        Node written;  ///< For messages.
        std::string task;
        Node fields;
        std::vector<Step> children;
        bool hasChildren = false;
    };

    struct Declaration {
        std::string name;
        Variables::Value initial;
    };

    std::vector<Declaration> variables;
    Step root;
};

template <>
struct Codec<BehaviorTree> {
    static void Read(const Node& node, BehaviorTree& tree, const References&);
};

/// Values for a tree's shared variables, given by the scene that places it: an object's path, a list of paths, or a
/// vector.
struct VariableValues {
    std::vector<std::pair<std::string, Variables::Value>> values;
};

template <>
struct Codec<VariableValues> {
    static void Read(const Node& node, VariableValues& values, const References& references);
    static void Copy(const VariableValues& from, VariableValues& to, const CopyMap& copies);
};

}  // namespace engine
