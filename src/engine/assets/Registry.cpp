#include "engine/assets/Registry.h"

#include <stdexcept>

namespace engine {

void Registry::AddClass(const ClassInfo& type) {
    if (_classes.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + type.name);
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

std::optional<int> Registry::FindLayer(std::string_view name) const {
    const auto found = _layers.find(name);
    return found != _layers.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace engine
