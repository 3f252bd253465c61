/*
 * The tasks a tree is made of: parents tick their children through `Run` and turn the results into
 * their own, while leaves wait, send events or call into components. What must outlast a tick,
 * such as the child in turn or the time waited, is kept in members.
 */
#include "engine/behavior/Tasks.h"

#include "engine/behavior/Behavior.h"
#include "engine/scene/Time.h"

namespace engine::tasks {

// Goes on where it stopped: if the first child succeeds and the second runs, `_next` stays 1 and
// the next tick begins with the second. Children that succeed at once follow each other within one
// tick.
TaskStatus Sequence::OnUpdate() {
    for (; _next < _children.size(); ++_next) {
        const TaskStatus status = Run(*_children[_next]);
        if (status != TaskStatus::Success) return status;
    }
    return TaskStatus::Success;
}

// The reverse of `Sequence`: it moves on after a failure. A child that has failed is not tried
// again while a later one runs.
TaskStatus Selector::OnUpdate() {
    for (; _next < _children.size(); ++_next) {
        const TaskStatus status = Run(*_children[_next]);
        if (status != TaskStatus::Failure) return status;
    }
    return TaskStatus::Failure;
}

void Parallel::OnStart() {
    // Clears the results of the run before, as well as fitting the size.
    _succeeded.assign(_children.size(), false);
}

TaskStatus Parallel::OnUpdate() {
    bool isDone = true;
    for (std::size_t index = 0; index < _children.size(); ++index) {
        // A child that has succeeded is no longer running, so `Run` would start it all over.
        if (_succeeded[index]) continue;
        const TaskStatus status = Run(*_children[index]);
        // What still runs beside a failed child is ended by the parent's own end.
        if (status == TaskStatus::Failure) return status;
        _succeeded[index] = status == TaskStatus::Success;
        isDone = isDone && _succeeded[index];
    }
    return isDone ? TaskStatus::Success : TaskStatus::Running;
}

void Repeat::Describe(Schema<Repeat>& schema) {
    schema.Field("count", &Repeat::_count).Field("untilFailure", &Repeat::_untilFailure);
}

// Runs the child to its end at most once a tick, so a child that finishes at once can't hold up
// the frame. With a count of 3, the first two ends give `Running` and the third `Success`. A count
// of 0 or less sets no limit, and without `_untilFailure` a failure counts as a run like any
// other.
TaskStatus Repeat::OnUpdate() {
    const TaskStatus status = Run(Child());
    if (status == TaskStatus::Running) return status;
    if (_untilFailure && status == TaskStatus::Failure) return TaskStatus::Success;
    ++_runs;
    return _count > 0 && _runs >= _count ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Invert::OnUpdate() {
    switch (const TaskStatus status = Run(Child())) {
        case TaskStatus::Success: return TaskStatus::Failure;
        case TaskStatus::Failure: return TaskStatus::Success;
        default: return status;
    }
}

// A failure becomes a success; only running passes through.
TaskStatus Succeed::OnUpdate() {
    return Run(Child()) == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

void Wait::Describe(Schema<Wait>& schema) {
    schema.Field("seconds", &Wait::_seconds);
}

TaskStatus Wait::OnUpdate() {
    // The first tick already adds its frame's time, so a wait of 0 seconds ends at once. From
    // zero, with frames of 0.4 seconds, a wait of 1 ends at the third tick.
    _elapsed += Time::Delta();
    return _elapsed >= _seconds ? TaskStatus::Success : TaskStatus::Running;
}

void WaitForEvent::Describe(Schema<WaitForEvent>& schema) {
    schema.Required("event", &WaitForEvent::_event);
}

void WaitForEvent::OnStart() {
    // Only events sent after this point count: if two were sent before, the third ends the wait.
    _heard = Tree().EventCount(_event);
}

TaskStatus WaitForEvent::OnUpdate() {
    return Tree().EventCount(_event) > _heard ? TaskStatus::Success : TaskStatus::Running;
}

void SendEvent::Describe(Schema<SendEvent>& schema) {
    schema.Required("event", &SendEvent::_event).Field("to", &SendEvent::_to);
}

TaskStatus SendEvent::OnUpdate() {
    Object& target = _to ? *_to : GetObject();
    // Every tree on the target hears it, this one included when the target is its own object. It
    // succeeds even if no tree is there.
    for (const Ref<Behavior>& tree : target.GetComponents<Behavior>()) tree->SendEvent(_event);
    return TaskStatus::Success;
}

void SetTrigger::Describe(Schema<SetTrigger>& schema) {
    schema.Required("trigger", &SetTrigger::_trigger).Field("animator", &SetTrigger::_animator);
}

void SetTrigger::OnAwake() {
    // An animator given in the tree is kept. Otherwise the search, inactive children included, is
    // repeated at each enabling until it finds one.
    if (!_animator) _animator = GetObject().GetComponentInChildren<Animator>(Inactive::Include);
}

TaskStatus SetTrigger::OnUpdate() {
    if (!_animator) return TaskStatus::Failure;
    _animator->SetTrigger(_trigger);
    return TaskStatus::Success;
}

void Call::Describe(Schema<Call>& schema) {
    schema.Event("call", &Call::_call).Field("on", &Call::_on).Field("operation", &Call::_operation);
}

TaskStatus Call::OnUpdate() {
    // The event is called first and in any case, even if the operation below then fails.
    _call();
    if (_operation.empty()) return TaskStatus::Success;
    const Ref<Object>& target = _on.Get();
    if (!target) return TaskStatus::Failure;
    const std::string_view written = _operation;
    // "Door.Open" looks for a component of class "Door" and its operation "Open".
    const std::size_t dot = written.find('.');
    for (const auto& component : target->Components()) {
        if (component->GetClass().name != written.substr(0, dot)) continue;
        const OperationInfo* operation = component->GetClass().FindOperation(written.substr(dot + 1));
        // Only the first component of that class is tried. An operation that takes an argument is
        // refused, since there is none to pass.
        if (operation == nullptr || operation->argument != nullptr) break;
        operation->Call(*component, nullptr);
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

}  // namespace engine::tasks
