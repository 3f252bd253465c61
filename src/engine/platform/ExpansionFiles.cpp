/*
 * Finds the game's bulk data among the world's content folders: the first is the main directory
 * and the last holds the patch, so a single folder serves as both.
 */
#include "engine/platform/ExpansionFiles.h"

#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace engine::ExpansionFiles {
namespace {

const std::vector<fs::path>& ContentFolders() {
    return World::Current().Settings().contentFolders;
}

std::optional<fs::path> IfPresent(const fs::path& path) {
    // With an error code nothing is thrown, and a path that cannot be examined counts as absent.
    std::error_code error;
    return fs::exists(path, error) ? std::optional(path) : std::nullopt;
}

}  // namespace

std::optional<fs::path> Directory() {
    return ContentFolders().empty() ? std::nullopt : IfPresent(ContentFolders().front());
}

std::optional<fs::path> MainPath(const fs::path& directory) {
    return IfPresent(directory / "scenes");
}

std::optional<fs::path> PatchPath() {
    return ContentFolders().empty() ? std::nullopt : IfPresent(ContentFolders().back());
}

void Fetch() {
    ReportError(nullptr, "part of the game's content is missing: build or install the game again");
}

std::optional<std::string> LoadError(const fs::path& path) {
    std::error_code error;
    // Opening the folder is the whole test, so a plain file gives an error too.
    const fs::directory_iterator entries(path, error);
    return error ? std::optional(error.message()) : std::nullopt;
}

}  // namespace engine::ExpansionFiles
