#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file so that a crash leaves either its old contents or the new. Makes the folder if need be.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// The user's folders for an application's data and settings, by the XDG base directory rules.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path UserSettingsFolder(std::string_view application);

/// A new, empty folder that is removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
