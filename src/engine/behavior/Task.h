#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/assets/Schema.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behavior;

/// What a task says at each tick. A running task is ticked again in the next frame.
enum class TaskStatus { Failure, Success, Running };

/// A list of objects, as a shared variable holds it.
using ObjectList = std::vector<Ref<Object>>;

/// The shared variables of one running tree: objects, object lists and vectors, by name.
class Variables {
public:
    using Value = std::variant<Ref<Object>, ObjectList, Vec3>;

    /// Null when there is no variable of that name and type.
    template <class T>
    T* Find(std::string_view name) {
        for (auto& [written, value] : _values) {
            if (written == name) return std::get_if<T>(&value);
        }
        return nullptr;
    }
    bool Has(std::string_view name) const;
    /// Adds a variable, or sets the value of one that is there.
    void Set(std::string_view name, Value value);

private:
    std::deque<std::pair<std::string, Value>> _values;  ///< A deque, so that tasks can hold on to a value.
};

/// A field of a task that names one of its tree's shared variables. One that a tree leaves unnamed holds a value of
/// the task's own.
template <class T>
class Shared {
public:
    T& Get() const { return _bound != nullptr ? *_bound : _own; }
    void Set(T value) const { Get() = std::move(value); }
    const std::string& Name() const { return _name; }

private:
    friend struct Codec<Shared<T>>;

    std::string _name;
    T* _bound = nullptr;
    mutable T _own{};
};

using SharedObject = Shared<Ref<Object>>;
using SharedObjects = Shared<ObjectList>;
using SharedVector = Shared<Vec3>;

/// One node of a running behaviour tree. A subclass describes its settings like a component and overrides the hooks
/// it needs: `OnAwake` whenever its tree is enabled, `OnStart` before the first tick of a run, `OnUpdate` once a frame
/// while it runs, and `OnEnd` when a run ends, whether it finished or its tree was disabled while it ran.
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    Behavior& Tree() const { return *_tree; }
    Object& GetObject() const;
    Transform& GetTransform() const;
    /// Between its start and its end.
    bool IsRunning() const { return _isRunning; }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

    /// Starts a task if it is not running and ticks it. For parents, with their children.
    static TaskStatus Run(Task& task);
    /// Ends a running task, and whatever runs below it.
    static void Halt(Task& task);

private:
    friend class Behavior;
    friend class ParentTask;

    virtual void HaltChildren() {}
    virtual void ForEach(void (*visit)(Task&)) { visit(*this); }

    Behavior* _tree = nullptr;
    bool _isRunning = false;
};

/// A task that runs others, written below it in the tree.
class ParentTask : public Task {
public:
    /// How many children it takes; a decorator takes one.
    virtual std::pair<std::size_t, std::size_t> ChildCount() const { return {1, SIZE_MAX}; }
    void AddChild(std::unique_ptr<Task> child) { _children.push_back(std::move(child)); }

protected:
    std::vector<std::unique_ptr<Task>> _children;

private:
    void HaltChildren() override;
    void ForEach(void (*visit)(Task&)) override;
};

/// A parent of exactly one child.
class Decorator : public ParentTask {
public:
    std::pair<std::size_t, std::size_t> ChildCount() const override { return {1, 1}; }

protected:
    Task& Child() const { return *_children.front(); }
};

namespace detail {
/// Finds the shared variable named in a tree file; fails outside one.
void* BindShared(const Node& name, const References& references, const std::type_info& type);
}  // namespace detail

template <class T>
struct Codec<Shared<T>> {
    static void Read(const Node& node, Shared<T>& shared, const References& references) {
        shared._name = node.Text();
        shared._bound = static_cast<T*>(detail::BindShared(node, references, typeid(T)));
    }
};

}  // namespace engine
