#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/Scenes.h"

/// The content paths of all files below a folder of `root`, in order.
inline std::set<std::string> FilesIn(const std::filesystem::path& root, std::string_view folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
    return paths;
}

/// Builds a scene file, dormant, on the shelf, and gives its roots.
inline std::vector<const engine::Object*> BuildOnShelf(const std::string& path) {
    engine::Scene& shelf = engine::Scenes::Get().Shelf();
    const std::size_t before = shelf.Roots().size();
    engine::BuildScene(*engine::Resources::Load<engine::Node>(path), shelf);
    std::vector<const engine::Object*> roots;
    for (const engine::Transform* root : shelf.Roots().subspan(before)) roots.push_back(&root->GetObject());
    return roots;
}
