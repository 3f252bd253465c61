#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The player's stored settings: integers by name. A damaged file counts as an empty one.
class Preferences {
public:
    static Preferences& Get();

    Preferences();

    bool Has(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);
    /// Has the settings written out, away from the frame. A failure is reported in a later frame.
    void Save() const;

private:
    std::filesystem::path _file;
    std::map<std::string, int, std::less<>> _values;
};

}  // namespace engine
