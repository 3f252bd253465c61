#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The bulk data that a phone fetches after installing. On a desktop it comes with the game: the main part is the
/// content folder's scenes, and the patch is the generated media.
namespace engine::ExpansionFiles {

// Each of these is given only when it exists.
std::optional<std::filesystem::path> Directory();
std::optional<std::filesystem::path> MainPath(const std::filesystem::path& directory);
std::optional<std::filesystem::path> PatchPath();

/// There is nowhere to fetch from, so this tells the player what is missing.
void Fetch();
/// What keeps `path` from being read; nothing when all is well.
std::optional<std::string> LoadError(const std::filesystem::path& path);

}  // namespace engine::ExpansionFiles
