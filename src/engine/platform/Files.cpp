/*
 * Reads and replaces whole files, finds the user's folders and makes scratch ones. A replacement
 * is written and synced beside its target, then renamed over it, so the target is not seen half
 * written. Reading and replacing report file errors in their result, while making a scratch folder
 * throws.
 */
#include "engine/platform/Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace engine {
namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view contents) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // The flush must precede fsync, which covers only what stdio has already handed to the system.
    // A failed step skips the rest.
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::filesystem::path UserFolder(const char* variable, std::string_view belowHome) {
    const char* set = std::getenv(variable);
    // A relative value counts as unset: "data" with HOME=/home/me gives /home/me/.local/share.
    if (set != nullptr && set[0] == '/') return set;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / belowHome;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string; one that shrank since it was measured gives nothing.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // In the target's own folder, since rename cannot cross file systems.
    const std::filesystem::path temporary = path.string() + ".new";
    if (WriteAndSync(temporary, contents) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

std::filesystem::path UserDataFolder(std::string_view application) {
    return UserFolder("XDG_DATA_HOME", ".local/share") / application;
}

std::filesystem::path UserSettingsFolder(std::string_view application) {
    return UserFolder("XDG_CONFIG_HOME", ".config") / application;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // mkdtemp writes the name it chose over the X's in `name`.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
