#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/behavior/Task.h"
#include "engine/scene/Signal.h"

// The tasks that every tree can use, in a namespace of their own since some names are taken. The game adds its own.
namespace engine::tasks {

/// Runs its children in turn while they succeed.
class Sequence final : public ParentTask {
protected:
    void OnStart() override { _next = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t _next = 0;
};

/// Tries its children in turn until one succeeds.
class Selector final : public ParentTask {
protected:
    void OnStart() override { _next = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t _next = 0;
};

/// Runs all its children together: it fails as soon as one fails, and succeeds when all have succeeded.
class Parallel final : public ParentTask {
protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<bool> _succeeded;
};

/// Runs its child again and again, a new run in each frame, `count` times or without end when it is 0.
class Repeat final : public Decorator {
public:
    static void Describe(Schema<Repeat>& schema);

protected:
    void OnStart() override { _runs = 0; }
    TaskStatus OnUpdate() override;

private:
    int _count = 0;
    bool _untilFailure = false;  ///< Stops, with success, when the child fails.
    int _runs = 0;
};

/// Swaps its child's success and failure.
class Invert final : public Decorator {
protected:
    TaskStatus OnUpdate() override;
};

/// Succeeds whenever its child has finished.
class Succeed final : public Decorator {
protected:
    TaskStatus OnUpdate() override;
};

/// Succeeds when `seconds` of game time have passed, counting the frame it starts in.
class Wait final : public Task {
public:
    static void Describe(Schema<Wait>& schema);

protected:
    void OnStart() override { _elapsed = 0.0f; }
    TaskStatus OnUpdate() override;

private:
    float _seconds = 0.0f;
    float _elapsed = 0.0f;
};

/// Succeeds once its tree has been sent `event` since the task started.
class WaitForEvent final : public Task {
public:
    static void Describe(Schema<WaitForEvent>& schema);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::string _event;
    int _heard = 0;
};

/// Sends `event` to every tree on an object, its own by default, and succeeds.
class SendEvent final : public Task {
public:
    static void Describe(Schema<SendEvent>& schema);

protected:
    TaskStatus OnUpdate() override;

private:
    std::string _event;
    Ref<Object> _to;
};

/// Sets a trigger of an animator, by default the first below the tree's object, and succeeds. Without one it fails.
class SetTrigger final : public Task {
public:
    static void Describe(Schema<SetTrigger>& schema);

protected:
    void OnAwake() override;
    TaskStatus OnUpdate() override;

private:
    std::string _trigger;
    Ref<Animator> _animator;
};

/// Makes the calls in `call`, as a scene wires an event, and succeeds. Or calls `operation`, written "Class.Operation"
/// and taking nothing, on the object in the shared variable `on`, and fails when that object or operation is missing.
class Call final : public Task {
public:
    static void Describe(Schema<Call>& schema);

protected:
    TaskStatus OnUpdate() override;

private:
    Signal<> _call;
    SharedObject _on;
    std::string _operation;
};

}  // namespace engine::tasks
