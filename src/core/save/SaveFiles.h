#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/Storage.h"

namespace QZ::System {

struct SaveData;

/// The save files in a folder. Each is an encrypted record followed by the checksum of what was encrypted.
/// One thread at a time, except for `Exists`.
class SaveFiles {
public:
    /// `storage` must outlive this.
    SaveFiles(engine::Storage& storage, std::filesystem::path folder, std::string password, std::string salt);

    std::filesystem::path GetSavePath(std::string_view name) const;
    /// True as well when there is no telling, so that nobody starts afresh over a file that may be there.
    bool Exists(std::string_view name) const;
    void Delete(std::string_view name);

    /// Null for a missing file or a bad checksum; any other failure throws. The record takes `name` as its id.
    std::shared_ptr<SaveData> Read(const std::string& name) const;
    /// Whatever happens, the file afterwards holds its old record or this one. False when what was written did not read
    /// back; any other failure throws.
    bool Write(const SaveData& data);
    /// Copies a file that could not be read to a name of its own, ahead of the save that will replace it.
    void KeepUnreadable(const std::string& name);

private:
    std::shared_ptr<SaveData> Decode(std::string_view bytes, const std::string& name) const;
    std::string Encode(const SaveData& data) const;
    void Replace(const std::string& name);
    void CopyAside(const std::string& name);
    void MoveAside(const std::string& name);
    std::filesystem::path GetAsidePath(std::string_view name, int number) const;

    engine::Storage& _storage;
    const std::filesystem::path _folder;
    const std::string _password;
    const std::string _salt;
    std::set<std::string> _unreadableWithoutCopy;
};

}  // namespace QZ::System
