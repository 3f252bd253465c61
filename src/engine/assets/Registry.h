#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Schema.h"

namespace engine {

/// The names that scene files may use: component classes, layers and tags. Each folder adds its own in one
/// `Register...` function.
class Registry {
public:
    /// Adds components under their class names, without namespaces.
    template <class... T>
    void Add() {
        (AddClass(ClassOf<T>()), ...);
    }
    void AddLayer(std::string_view name, int layer);
    void AddTag(std::string_view tag);

    const ClassInfo* FindClass(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;
    bool HasTag(std::string_view tag) const { return _tags.contains(tag); }

private:
    void AddClass(const ClassInfo& type);

    std::map<std::string, const ClassInfo*, std::less<>> _classes;
    std::map<std::string, int, std::less<>> _layers{{"Default", 0}};
    std::set<std::string, std::less<>> _tags{"Untagged"};
};

}  // namespace engine
