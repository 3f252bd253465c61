/*
 * Finds content files and loads them, keeping each result in `_loaded` under its type and path so
 * that later requests share it. `LoadErased` checks there first, then has `Locate` pick the file
 * and runs the type's loader on it. A loader may ask for further assets, so calls can nest.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace

std::string AssetFile::ReadBytes() const {
    std::optional<std::string> bytes = ReadFile(_path);
    if (!bytes) Fail("cannot be read");
    return std::move(*bytes);
}

Node AssetFile::ReadDocument() const {
    return Node::Parse(ReadBytes(), _name + _path.extension().string());
}

void AssetFile::Fail(std::string problem) const {
    throw ContentError(_name + _path.extension().string(), std::move(problem));
}

Resources& Resources::Get() {
    return Service<Resources>();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::span<const std::string_view> extensions) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::filesystem::path& folder : World::Current().Settings().contentFolders) {
        for (const std::string_view extension : extensions) {
            // An earlier folder wins over a later one, whatever the extension. `+=` appends to the
            // name, so "tree.old" becomes "tree.old.yaml".
            std::filesystem::path file = (folder / path) += extension;
            if (std::error_code ignored; is_regular_file(file, ignored)) return file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const void> Resources::LoadErased(std::string_view path, const Kind& kind, const Node* askedAt) {
    const auto fail = [&](std::string_view problem) {
        const std::string file = fmt::format("{}{}", path, fmt::join(kind.extensions, " or "));
        if (askedAt != nullptr) askedAt->Fail(fmt::format("{} {}", file, problem));
        throw ContentError(file, std::string(problem));
    };

    // The new entry stays null until the loader returns, so a nested request for the same type and
    // path fails instead of recursing forever. Nested inserts leave `entry` valid, as `std::map`
    // never moves its elements.
    const auto [entry, isNew] = _loaded.try_emplace({kind.type, std::string(path)});
    if (!isNew) {
        if (!entry->second) fail("refers to itself");
        return entry->second;
    }
    try {
        const auto file = Locate(path, kind.extensions);
        if (!file) fail(StaysInside(path) ? "does not exist" : "is outside the content folder");
        return entry->second = kind.load(AssetFile(std::string(path), *file));
    } catch (...) {
        // Left in place, the null would make the next request report a self-reference.
        _loaded.erase(entry);
        throw;
    }
}

}  // namespace engine
