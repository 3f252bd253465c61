#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The single file operations from which a careful writer builds its steps, so that a test can make any one fail.
/// Each throws when it fails, and works on any thread.
class Storage {
public:
    using Path = std::filesystem::path;

    /// The running world's storage: the disk, unless another was connected. Main thread only.
    static Storage& Get();
    /// `storage` must outlive the world.
    static void Connect(Storage& storage);

    virtual ~Storage() = default;

    virtual bool Exists(const Path& file) = 0;
    virtual std::string Read(const Path& file) = 0;
    /// Creates or truncates the file, and makes its folder if need be.
    virtual void Write(const Path& file, std::string_view contents) = 0;
    /// Makes a file's contents, or the names in a folder, survive a loss of power.
    virtual void Sync(const Path& fileOrFolder) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// A file that is not there is no failure.
    virtual void Remove(const Path& file) = 0;
};

/// The real file system.
class DiskStorage : public Storage {
public:
    bool Exists(const Path& file) override;
    std::string Read(const Path& file) override;
    void Write(const Path& file, std::string_view contents) override;
    void Sync(const Path& fileOrFolder) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;

private:
    void MakeFolder(const Path& folder);
};

}  // namespace engine
