/*
 * Keeps the settings in memory, loaded once on construction and written back only by `Save`.
 */
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include "engine/assets/Codecs.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

Preferences& Preferences::Get() {
    return Service<Preferences>();
}

Preferences::Preferences() {
    const std::filesystem::path& folder = World::Current().Settings().settingsFolder;
    // With no folder `_file` stays empty, so nothing is loaded and `Save` does nothing.
    if (folder.empty()) return;
    _file = folder / "settings.yaml";
    try {
        // A missing file reads as empty text. When parsing or conversion throws, the assignment is
        // not reached and the map stays empty.
        _values = ReadValue<decltype(_values)>(Node::Parse(ReadFile(_file).value_or(""), _file));
    } catch (const ContentError& error) {
        Log::Warning("Using the default settings. {}", error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? entry->second : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

void Preferences::Delete(std::string_view key) {
    _values.erase(std::string(key));
}

void Preferences::Save() const {
    if (_file.empty()) return;
    std::string text;
    // Keys are quoted and escaped, so that one with a colon still reads back as one key: "volume":
    // 7.
    for (const auto& [key, value] : _values) text += fmt::format("{:?}: {}\n", key, value);
    FileQueue::Get().Replace(_file, std::move(text));
}

}  // namespace engine
