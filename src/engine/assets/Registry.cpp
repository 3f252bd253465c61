/*
 * Keeps the names that content files may use, and fills a task's fields from its node. Names have
 * to be registered before a file is read, because looking up an unknown one gives null or nothing
 * instead of failing. Components and tasks have separate maps, so one of each may share a name.
 */
#include "engine/assets/Registry.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Node.h"

namespace engine {

void detail::ReadTaskFields(const ClassInfo& type, const Node& fields, void* task, const References& references) {
    if (fields.IsMap()) {
        for (const Node& entry : fields.Entries()) {
            // "do" holds a parent's children, which the tree reads itself.
            if (entry.Key() != "do") type.ReadField(entry.Key(), entry, task, references);
        }
    }
    for (const FieldInfo& field : type.fields) {
        const Node* value = fields.IsMap() ? fields.Find(field.name) : nullptr;
        // A key written with a null value counts as missing. Fields that aren't a map set nothing,
        // yet still fail here when the class requires one.
        if (field.isRequired && (value == nullptr || value->IsNull())) {
            fields.Fail(fmt::format("{} needs \"{}\"", type.name, field.name));
        }
    }
}

void Registry::AddClass(const ClassInfo& type) {
    // `emplace` keeps an earlier entry, so adding the same class twice passes and only a different
    // class of that name throws.
    if (_classes.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + type.name);
    }
}

void Registry::AddTask(const TaskClass& task) {
    if (_tasks.emplace(task.type->name, task).first->second.type != task.type) {
        throw std::logic_error("two task classes are named " + task.type->name);
    }
}

void Registry::AddLayer(std::string_view name, int layer) {
    _layers.emplace(name, layer);
}

void Registry::AddTag(std::string_view tag) {
    _tags.emplace(tag);
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found != _classes.end() ? found->second : nullptr;
}

const TaskClass* Registry::FindTask(std::string_view name) const {
    const auto found = _tasks.find(name);
    return found != _tasks.end() ? &found->second : nullptr;
}

std::optional<int> Registry::FindLayer(std::string_view name) const {
    const auto found = _layers.find(name);
    return found != _layers.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace engine
