/*
 * Reads a tree file into nested steps, and a scene's values into typed variables. `ReadStep` and
 * `ReadChildren` call each other down to the leaves. Only the form is checked here: task names,
 * child counts and variable names are checked when `Behavior` builds the tree.
 */
#include "engine/behavior/BehaviorTree.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/assets/Codecs.h"

namespace engine {
namespace {

BehaviorTree::Step ReadStep(const Node& node);

std::vector<BehaviorTree::Step> ReadChildren(const Node& node) {
    std::vector<BehaviorTree::Step> children;
    // A single child needs no list: `do: Wait` reads like `do: [Wait]`.
    for (const Node& item : node.IsList() ? node.Items() : std::span(&node, 1)) children.push_back(ReadStep(item));
    return children;
}

/// `Task`, `Task: {field: value, do: [...]}` or `Task: [...]`, the last for a parent without fields.
BehaviorTree::Step ReadStep(const Node& node) {
    BehaviorTree::Step step;
    step.written = node;
    if (node.IsScalar()) {
        step.task = node.Text();
        return step;
    }
    // The one key is the task's name, so a map of two entries would be ambiguous.
    if (!node.IsMap() || node.Entries().size() != 1) node.Fail("expected a task, written \"Task: {fields}\"");
    const Node& body = node.Entries().front();
    step.task = body.Key();
    if (body.IsList()) {
        step.children = ReadChildren(body);
        step.hasChildren = true;
    } else if (body.IsMap()) {
        // The fields keep the `do` entry as well; the children are read from it separately.
        step.fields = body;
        if (const Node* children = body.Find("do")) {
            step.children = ReadChildren(*children);
            step.hasChildren = true;
        }
    } else if (!body.IsNull()) {
        // An empty body is allowed: `Task:` means the same as `Task`.
        body.Fail("expected the task's fields, or a list of its children");
    }
    return step;
}

bool IsNumber(const Node& node) {
    // Empty text is ruled out first, since `strtod` would stop at its end at once and it would
    // pass for a number.
    if (!node.IsScalar() || node.Text().empty()) return false;
    char* end = nullptr;
    std::strtod(node.Text().c_str(), &end);
    // The whole text must be used up: "1.5" is a number, while "3a" stops at the "a".
    return *end == '\0';
}

// The value chosen here also fixes the variable's type, which a scene's value must match later.
Variables::Value InitialValue(const Node& kind) {
    if (kind.Text() == "object") return Ref<Object>();
    if (kind.Text() == "objects") return ObjectList();
    if (kind.Text() == "vector") return Vec3(0.0f);
    kind.Fail(fmt::format("a variable is an object, objects or a vector, not \"{}\"", kind.Text()));
}

}  // namespace

void Codec<BehaviorTree>::Read(const Node& node, BehaviorTree& tree, const References&) {
    node.AllowKeys({"variables", "root"});
    if (const Node* variables = node.Find("variables")) {
        for (const Node& entry : variables->Entries()) tree.variables.push_back({entry.Key(), InitialValue(entry)});
    }
    tree.root = ReadStep(node.Require("root"));
}

void Codec<VariableValues>::Read(const Node& node, VariableValues& values, const References& references) {
    // Values read earlier are dropped, not merged.
    values.values.clear();
    for (const Node& entry : node.Entries()) {
        Variables::Value value;
        // The first item decides: `[1, 2, 3]` is a vector, `[Door, Gate]` a list of objects. An
        // empty list is a list of objects too, and a path list can't begin with a name that reads
        // as a number.
        if (entry.IsList() && !entry.Items().empty() && IsNumber(entry.Items().front())) {
            value = ReadValue<Vec3>(entry);
        } else if (entry.IsList()) {
            value = ReadValue<ObjectList>(entry, references);
        } else {
            value = ReadValue<Ref<Object>>(entry, references);
        }
        values.values.emplace_back(entry.Key(), std::move(value));
    }
}

void Codec<VariableValues>::Copy(const VariableValues& from, VariableValues& to, const CopyMap& copies) {
    // Everything is copied as it stands, and then each object reference, alone or in a list, goes
    // through `CopyValue` with the map of copies. It is given a temporary, so that source and
    // target are not the same reference. Vectors need no second step.
    to.values = from.values;
    for (auto& [name, value] : to.values) {
        if (auto* object = std::get_if<Ref<Object>>(&value)) CopyValue(Ref<Object>(*object), *object, copies);
        if (auto* list = std::get_if<ObjectList>(&value)) {
            for (Ref<Object>& item : *list) CopyValue(Ref<Object>(item), item, copies);
        }
    }
}

}  // namespace engine
