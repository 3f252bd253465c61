/*
 * Carries each task from start to end and keeps the variables that tasks share. `Run` starts,
 * ticks and, on a result, ends a task; `Halt` ends one early. Both end the children before the
 * task's own `OnEnd`, and `_isRunning` pairs each start with one end.
 */
#include "engine/behavior/Task.h"

#include <fmt/core.h>

#include "engine/assets/Names.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/TreeReferences.h"

namespace engine {

bool Variables::Has(std::string_view name) const {
    return std::ranges::any_of(_values, [&](const auto& entry) { return entry.first == name; });
}

void Variables::Set(std::string_view name, Value value) {
    for (auto& [written, held] : _values) {
        if (written == name) {
            // Assigned in place, so tasks bound to this value see the change. A value of another
            // type would leave their pointers invalid.
            held = std::move(value);
            return;
        }
    }
    _values.emplace_back(std::string(name), std::move(value));
}

Object& Task::GetObject() const {
    return _tree->GetObject();
}

Transform& Task::GetTransform() const {
    return _tree->GetTransform();
}

TaskStatus Task::Run(Task& task) {
    // Once the tree has been switched off in this tick, nothing more starts or ticks; it all ends after the tick.
    if (task.Tree().IsHalting()) return TaskStatus::Running;
    if (!task._isRunning) {
        // Set before `OnStart`, so that if the task switches the tree off there, `Halt` still
        // finds it running and calls its `OnEnd`.
        task._isRunning = true;
        task.OnStart();
        if (task.Tree().IsHalting()) return TaskStatus::Running;
    }
    const TaskStatus status = task.OnUpdate();
    if (status != TaskStatus::Running && task._isRunning) {
        // A parent can finish while children still run, as `Parallel` does when one fails.
        task.HaltChildren();
        task._isRunning = false;
        task.OnEnd();
    }
    return status;
}

void Task::Halt(Task& task) {
    // Nothing below needs a look: children are ended before their parent, so none runs under one
    // that doesn't.
    if (!task._isRunning) return;
    task.HaltChildren();
    task._isRunning = false;
    task.OnEnd();
}

void ParentTask::HaltChildren() {
    for (const auto& child : _children) Halt(*child);
}

void ParentTask::ForEach(void (*visit)(Task&)) {
    // The parent is visited before its children, so its `OnAwake` comes first.
    visit(*this);
    for (const auto& child : _children) child->ForEach(visit);
}

// The caller casts the result back to the type it asked for, so a pointer is returned only when
// the variable holds exactly that type. Any other type leaves it null and fails.
void* detail::BindShared(const Node& name, const References& references, const std::type_info& type) {
    const auto* tree = dynamic_cast<const TreeReferences*>(&references);
    if (tree == nullptr) name.Fail("only a behaviour tree has shared variables");
    if (!tree->variables.Has(name.Text())) name.Fail(fmt::format("the tree has no variable \"{}\"", name.Text()));
    void* value = nullptr;
    if (type == typeid(Ref<Object>)) value = tree->variables.Find<Ref<Object>>(name.Text());
    if (type == typeid(ObjectList)) value = tree->variables.Find<ObjectList>(name.Text());
    if (type == typeid(Vec3)) value = tree->variables.Find<Vec3>(name.Text());
    if (value == nullptr) name.Fail(fmt::format("\"{}\" holds no {}", name.Text(), TypeName(type)));
    return value;
}

}  // namespace engine
