/*
 * Builds the tasks of a tree asset once, when the component is created, and then ticks them from
 * the root each frame. `OnCreate` fills the variables before `Make` lets tasks bind to them.
 * `Update`, `OnEnable` and `OnDisable` share `_isTicking` and `_isHalting`, so that a task can
 * switch its own tree off and the halt waits until the tick has unwound.
 */
#include "engine/behavior/Behavior.h"

#include <fmt/core.h>

#include "engine/assets/Registry.h"
#include "engine/behavior/TreeReferences.h"

namespace engine {

void Behavior::Describe(Schema<Behavior>& schema) {
    schema.Required("tree", &Behavior::_tree)
        .Field("name", &Behavior::_name)
        .Field("restart", &Behavior::_restart)
        .Field("variables", &Behavior::_values)
        .Operation("SendEvent", &Behavior::SendEvent);
}

Behavior::Behavior() = default;
Behavior::~Behavior() = default;

// Sends are counted and not queued, so any number of tasks can wait for one event without using it
// up.
void Behavior::SendEvent(const std::string& event) {
    ++_events[event];
}

int Behavior::EventCount(std::string_view event) const {
    const auto found = _events.find(std::string(event));
    return found != _events.end() ? found->second : 0;
}

void Behavior::OnCreate() {
    for (const auto& declared : _tree->variables) _variables.Set(declared.name, declared.initial);
    for (auto [name, value] : _values.values) {
        // A vector may be given as an object, for where it stands.
        const Ref<Object>* place = std::get_if<Ref<Object>>(&value);
        // The position is read once, here; the variable does not follow the object afterwards.
        if (place != nullptr && *place && _variables.Find<Vec3>(name)) value = (*place)->GetTransform().Position();
        // The type must match the declared one exactly, because `Set` would otherwise change the
        // type that tasks are about to bind to.
        const bool fits = std::visit(
            [&](const auto& given) { return _variables.Find<std::decay_t<decltype(given)>>(name) != nullptr; }, value);
        if (!fits) {
            throw ContentError(_tree->root.written.File(), fmt::format("the tree has no such variable \"{}\"", name));
        }
        _variables.Set(name, value);
    }
    // All variables exist by now: tasks keep pointers to them from here on.
    const TreeReferences references(GetObject(), _variables);
    _root = Make(_tree->root, references);
}

std::unique_ptr<Task> Behavior::Make(const BehaviorTree::Step& step, const References& references) {
    const TaskClass* type = World::Current().GetRegistry().FindTask(step.task);
    if (type == nullptr) step.written.Fail(fmt::format("unknown task \"{}\"", step.task));
    std::unique_ptr<Task> task = type->make(step.fields, references);
    // Set only after the task is made, so neither its constructor nor the reading of its fields
    // can use `Tree()`.
    task->_tree = this;
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    // A task that is no parent allows 0 to 0 children, so the loop below never touches a null
    // parent.
    const auto [fewest, most] = parent != nullptr ? parent->ChildCount() : std::pair<std::size_t, std::size_t>{0, 0};
    if (step.children.size() < fewest || step.children.size() > most) {
        std::string problem =
            fmt::format("{} takes {} to {} children, not {}", step.task, fewest, most, step.children.size());
        if (most == 0) problem = fmt::format("{} takes no children", step.task);
        if (most == SIZE_MAX) problem = fmt::format("{} needs at least {} child", step.task, fewest);
        step.written.Fail(problem);
    }
    for (const BehaviorTree::Step& child : step.children) parent->AddChild(Make(child, references));
    return task;
}

void Behavior::OnEnable() {
    _isFinished = false;
    // Switched on again within its own tick, the old run has still to be halted; `Update` wakes
    // the tasks after that.
    if (!_isTicking) Wake();
}

void Behavior::Wake() {
    if (_root) _root->ForEach([](Task& task) { task.OnAwake(); });
}

void Behavior::Update() {
    if (!_root || _isFinished) return;
    ++_tickCount;
    _isTicking = true;
    try {
        _status = Task::Run(*_root);
    } catch (...) {
        // The flags are cleared before the error goes on, or a later disabling would still wait
        // for this tick.
        _isTicking = false;
        _isHalting = false;
        Task::Halt(*_root);
        throw;
    }
    _isTicking = false;
    if (_isHalting) {
        _isHalting = false;
        // Halting waits until here because the tasks were still on the call stack. The tree may
        // have been enabled again meanwhile, and then begins afresh in the next frame.
        Task::Halt(*_root);
        if (IsActiveAndEnabled()) Wake();
        return;
    }
    // With `_restart` the flag stays false, and the next `Run` starts the root anew.
    if (_status != TaskStatus::Running && !_restart) _isFinished = true;
}

void Behavior::OnDisable() {
    if (_isTicking) {
        _isHalting = true;
    } else if (_root) {
        Task::Halt(*_root);
    }
}

}  // namespace engine
