#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Schema.h"

namespace engine {

class Task;

/// A kind of behaviour-tree task, made from the fields that a tree file writes for it.
struct TaskClass {
    const ClassInfo* type;
    std::unique_ptr<Task> (*make)(const Node& fields, const References& references);
};

namespace detail {
void ReadTaskFields(const ClassInfo& type, const Node& fields, void* task, const References& references);

template <class T>
std::unique_ptr<Task> MakeTask(const Node& fields, const References& references) {
    auto task = std::make_unique<T>();
    ReadTaskFields(ClassOf<T>(), fields, task.get(), references);
    return std::unique_ptr<Task>(std::move(task));
}
}  // namespace detail

/// The names that scene files may use: component classes, layers and tags. Each folder adds its own in one
/// `Register...` function.
class Registry {
public:
    /// Adds components under their class names, without namespaces.
    template <class... T>
    void Add() {
        (AddClass(ClassOf<T>()), ...);
    }
    /// Adds behaviour-tree tasks under their class names, without namespaces.
    template <class... T>
    void AddTasks() {
        (AddTask({&ClassOf<T>(), detail::MakeTask<T>}), ...);
    }
    void AddLayer(std::string_view name, int layer);
    void AddTag(std::string_view tag);

    const ClassInfo* FindClass(std::string_view name) const;
    const TaskClass* FindTask(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;
    bool HasTag(std::string_view tag) const { return _tags.contains(tag); }

private:
    void AddClass(const ClassInfo& type);
    void AddTask(const TaskClass& task);

    std::map<std::string, const ClassInfo*, std::less<>> _classes;
    std::map<std::string, TaskClass, std::less<>> _tasks;
    std::map<std::string, int, std::less<>> _layers{{"Default", 0}};
    std::set<std::string, std::less<>> _tags{"Untagged"};
};

}  // namespace engine
