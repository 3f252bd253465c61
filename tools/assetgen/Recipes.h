#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Codecs.h"

namespace assetgen {

/// The recipes of one kind by name.
using Recipes = std::map<std::string, engine::Node>;

/// Reads every file below `folder`. Each is a map from names to recipes.
Recipes ReadRecipes(const std::filesystem::path& folder);

/// The entry `key` of a recipe, or `fallback`.
template <class T>
T Get(const engine::Node& recipe, std::string_view key, T fallback) {
    engine::ReadOptional(recipe, key, fallback);
    return fallback;
}

template <class T>
T Require(const engine::Node& recipe, std::string_view key) {
    return engine::ReadValue<T>(recipe.Require(key));
}

/// A whole number within bounds, such as a number of sides.
int GetCount(const engine::Node& recipe, std::string_view key, int fallback, int low, int high);

/// Fails on a key that is in neither list.
void AllowKeys(const engine::Node& recipe, std::span<const std::string_view> common,
               std::span<const std::string_view> own);

}  // namespace assetgen
