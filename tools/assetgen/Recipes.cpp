/*
 * Gathers the recipes of a folder tree into one map by name and checks counts and keys for the
 * code that reads them. Problems are reported through the node concerned.
 */
#include "assetgen/Recipes.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

using namespace engine;

namespace assetgen {

Recipes ReadRecipes(const std::filesystem::path& folder) {
    Recipes recipes;
    // A missing folder counts as having no recipes.
    if (!is_directory(folder)) return recipes;
    using Walk = std::filesystem::recursive_directory_iterator;
    // The set sorts the paths, as the order of a directory walk is unspecified; a repeated name is
    // thus reported against the same file each time.
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(Walk(folder), Walk())) {
        if (file.extension() != ".yaml") continue;
        const Node document = AssetFile(file.parent_path() / file.stem(), file).ReadDocument();
        for (const Node& recipe : document.Entries()) {
            const std::string& name = recipe.Key();
            // Names become paths below the output folder. Any ".." is refused, even within a word.
            if (name.starts_with('/') || name.find("..") != std::string::npos)
                recipe.Fail("the name leaves the folder");
            const auto [entry, isNew] = recipes.emplace(name, recipe);
            if (!isNew) recipe.Fail(fmt::format("\"{}\" is also in {}", name, entry->second.File()));
        }
    }
    return recipes;
}

int GetCount(const Node& recipe, std::string_view key, int fallback, int low, int high) {
    const Node* count = recipe.Find(key);
    // Only a written value is checked against the bounds. `ReadSkeleton` relies on this: its
    // fallback of 0 lies below its minimum of 1.
    return count != nullptr ? static_cast<int>(detail::ReadInteger(*count, low, high)) : fallback;
}

void AllowKeys(const Node& recipe, std::span<const std::string_view> common, std::span<const std::string_view> own) {
    for (const Node& entry : recipe.Entries()) {
        if (std::ranges::count(common, entry.Key()) + std::ranges::count(own, entry.Key()) > 0) continue;
        entry.Fail(fmt::format("unknown key \"{}\" (known: {}; {})", entry.Key(), fmt::join(own, ", "),
                               fmt::join(common, ", ")));
    }
}

}  // namespace assetgen
