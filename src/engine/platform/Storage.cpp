/*
 * Gives each world a replaceable set of file operations, by default the disk's, whose failures are
 * thrown. New folders are synced into their parents as they are made; a file's own contents last
 * through a power loss only after the caller's `Sync`.
 */
#include "engine/platform/Storage.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Connection {
    DiskStorage disk;
    // Points into its own object, so a copy would still refer to the first one's disk.
    Storage* storage = &disk;
};

[[noreturn]] void Fail(const std::string& action, const Storage::Path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path.string());
}

}  // namespace

Storage& Storage::Get() {
    return *Service<Connection>().storage;
}

void Storage::Connect(Storage& storage) {
    Service<Connection>().storage = &storage;
}

bool DiskStorage::Exists(const Path& file) {
    return std::filesystem::exists(file);
}

std::string DiskStorage::Read(const Path& file) {
    std::optional<std::string> contents = ReadFile(file);
    if (!contents) Fail("read", file);
    return std::move(*contents);
}

void DiskStorage::Write(const Path& file, std::string_view contents) {
    // Made absolute so that the climb through the parents ends at the root, which exists.
    MakeFolder(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << contents;
    // Closing flushes the buffer, so a late write error shows in the check below.
    stream.close();
    if (!stream) Fail("write", file);
}

void DiskStorage::Sync(const Path& fileOrFolder) {
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", fileOrFolder);
    // Saved at once, since `close` may overwrite errno.
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    // EINVAL: this file system has no such thing as a sync.
    if (error != 0 && error != EINVAL) Fail("sync", fileOrFolder, error);
}

void DiskStorage::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void DiskStorage::Remove(const Path& file) {
    std::filesystem::remove(file);
}

void DiskStorage::MakeFolder(const Path& folder) {
    if (std::filesystem::exists(folder)) return;
    // Parents come first: for /a/b/c with only /a there, it makes b, syncs /a, makes c, then syncs
    // /a/b.
    MakeFolder(folder.parent_path());
    std::filesystem::create_directory(folder);
    Sync(folder.parent_path());
}

}  // namespace engine
