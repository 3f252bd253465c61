/*
 * Turns records into encrypted files with a checksum and back, and replaces a file only after its
 * successor has been read back. `Write` encodes to a temporary file, syncs it, reads it through
 * the same path as a load, and renames it over the old one. `KeepUnreadable` has to run before the
 * `Write` that replaces a bad file. If its copy fails, the name is remembered and `Replace` moves
 * the old file aside instead.
 */
#include "core/save/SaveFiles.h"

#include "core/save/SaveDataFormat.h"
#include "engine/platform/Crypto.h"

using namespace engine;

namespace QZ::System {
namespace {

// Reading and writing must agree on this: a file written with another count does not decrypt.
constexpr int kKeyIterations = 1000;
// An MD5 has 128 bits, and a hex digit holds four, which makes 32 characters.
constexpr std::size_t kChecksumSize = 32;

// "savedata" becomes "savedata_temp", in the same folder, so the later rename stays within one
// file system.
std::string GetTempName(std::string_view name) {
    return fmt::format("{}_temp", name);
}

std::string CheckSum(std::string_view bytes) {
    return Md5Hex(bytes);
}

std::string AddChecksum(std::string bytes) {
    const std::string checksum = CheckSum(bytes);
    Log::Info("Save data checksum: {}", checksum);
    return std::move(bytes) + checksum;
}

/// Splits a file into its data and its checksum.
std::pair<std::string_view, std::string_view> Analysis(std::string_view bytes) {
    if (bytes.size() < kChecksumSize) throw std::runtime_error("the save file is shorter than its checksum");
    // Of 1000 bytes the first 968 are data and the last 32 the checksum. Both parts are views and
    // must not outlive `bytes`.
    const std::size_t dataSize = bytes.size() - kChecksumSize;
    return {bytes.substr(0, dataSize), bytes.substr(dataSize)};
}

}  // namespace

SaveFiles::SaveFiles(Storage& storage, std::filesystem::path folder, std::string password, std::string salt)
    : _storage(storage), _folder(std::move(folder)), _password(std::move(password)), _salt(std::move(salt)) {}

std::filesystem::path SaveFiles::GetSavePath(std::string_view name) const {
    return _folder / fmt::format("{}.bytes", name);
}

bool SaveFiles::Exists(std::string_view name) const {
    try {
        return _storage.Exists(GetSavePath(name));
    } catch (const std::exception&) {
        return true;
    }
}

void SaveFiles::Delete(std::string_view name) {
    _storage.Remove(GetSavePath(name));
}

std::shared_ptr<SaveData> SaveFiles::Read(const std::string& name) const {
    const std::filesystem::path path = GetSavePath(name);
    if (!_storage.Exists(path)) {
        Log::Warning("SaveData is not found. path: [{}]", path.string());
        return nullptr;
    }
    return Decode(_storage.Read(path), name);
}

std::shared_ptr<SaveData> SaveFiles::Decode(std::string_view bytes, const std::string& name) const {
    const auto [encrypted, storedChecksum] = Analysis(bytes);
    // The checksum covers the encrypted bytes, so damage shows before anything is decrypted or
    // parsed.
    const std::string checksum = CheckSum(encrypted);
    Log::Info("Loaded check sum: {}", checksum);
    if (checksum != storedChecksum) {
        Log::Error("Checksum is invalid. Data can not be loaded.");
        return nullptr;
    }
    const std::string stream = Cipher(_password, _salt, kKeyIterations).Decrypt(encrypted);
    const auto data = std::make_shared<SaveData>(SaveDataFormat::Deserialize(stream));
    data->ID = name;  // The id decides where the record is written, which is not for a file to say.
    return data;
}

std::string SaveFiles::Encode(const SaveData& data) const {
    const std::string stream = SaveDataFormat::Serialize(data);
    Log::Info("Saved bytes lengths: {}", stream.size());
    return AddChecksum(Cipher(_password, _salt, kKeyIterations).Encrypt(stream));
}

bool SaveFiles::Write(const SaveData& data) {
    const std::string tempName = GetTempName(data.ID);
    try {
        _storage.Write(GetSavePath(tempName), Encode(data));
        // The content has to reach the disk before the rename. Otherwise a power cut could leave
        // the real name on an incomplete file.
        _storage.Sync(GetSavePath(tempName));
        Log::Info("Sync load start.");
        // Only the success of this read matters; the record it returns, whose id is the temporary
        // name, is dropped.
        if (!Read(tempName)) return false;
        Replace(data.ID);
        return true;
    } catch (const std::exception&) {
        if (Exists(tempName)) Delete(tempName);
        throw;
    }
}

void SaveFiles::Replace(const std::string& name) {
    // This must come before the rename, which would overwrite the only copy of the unreadable
    // file.
    if (_unreadableWithoutCopy.contains(name)) MoveAside(name);
    _storage.Rename(GetSavePath(GetTempName(name)), GetSavePath(name));
    // Syncing the folder makes the rename itself last.
    _storage.Sync(_folder);
}

void SaveFiles::KeepUnreadable(const std::string& name) {
    try {
        if (_storage.Exists(GetSavePath(name))) CopyAside(name);
    } catch (const std::exception& failure) {
        Log::Error("The unreadable save was not copied: {}", failure.what());
        // A failed copy does not stop the game; `Replace` deals with this name at the next save.
        _unreadableWithoutCopy.insert(name);
    }
}

void SaveFiles::CopyAside(const std::string& name) {
    const std::string bytes = _storage.Read(GetSavePath(name));
    int number = 1;
    for (; _storage.Exists(GetAsidePath(name, number)); ++number) {
        // The same bytes are already kept, so loading one bad file again and again adds no more
        // copies. If copy 1 differs and copy 2 does not exist, copy 2 is written.
        if (_storage.Read(GetAsidePath(name, number)) == bytes) return;
    }
    _storage.Write(GetAsidePath(name, number), bytes);
    _storage.Sync(GetAsidePath(name, number));
    _storage.Sync(_folder);
}

/// The last resort, which works even for a file that cannot be opened.
void SaveFiles::MoveAside(const std::string& name) {
    int number = 1;
    while (_storage.Exists(GetAsidePath(name, number))) ++number;
    if (_storage.Exists(GetSavePath(name))) _storage.Rename(GetSavePath(name), GetAsidePath(name, number));
    // Comes last: if the rename throws, the name stays marked and the next save tries again.
    _unreadableWithoutCopy.erase(name);
}

std::filesystem::path SaveFiles::GetAsidePath(std::string_view name, int number) const {
    return GetSavePath(fmt::format("{}_unreadable{}", name, number));
}

}  // namespace QZ::System
