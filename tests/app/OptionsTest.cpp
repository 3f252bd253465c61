/*
 * Checks which folders the game's settings get from the environment and from a data folder given
 * by the caller. The fixture saves three variables before the test and restores them afterwards,
 * since the environment belongs to the whole process. In between, the test sets them anew for each
 * row of a table and compares both resulting folders.
 */
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Game.h"

namespace {

/// Sets the variables that choose the user's folders, and puts them back as they were.
class OptionsTest : public testing::Test {
protected:
    OptionsTest() {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // Nothing stored means unset, which is kept apart from set but empty.
            _saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~OptionsTest() override {
        for (const auto& [name, value] : _saved) Set(name, value ? value->c_str() : nullptr);
    }

    /// Unsets it when `value` is null.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // The names are string literals, so keeping bare pointers to them is enough.
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

std::string Shown(const char* variable) {
    // The quotes tell an empty variable, shown as "", from one that is not set.
    return variable != nullptr ? fmt::format("\"{}\"", variable) : "unset";
}

TEST_F(OptionsTest, SavesAndSettingsGoToTheUsersFoldersOrBothToTheDataFolderGiven) {
    const struct {
        const char* dataHome;    ///< null for unset
        const char* configHome;  ///< null for unset
        const char* dataDir;     ///< as `--data-dir` gives it; empty for none
        const char* saves;
        const char* settings;
    } kCases[] = {
        {"/xdg/data", "/xdg/config", "", "/xdg/data/coilreach", "/xdg/config/coilreach"},
        {nullptr, nullptr, "", "/home/coil/.local/share/coilreach", "/home/coil/.config/coilreach"},
        // An empty or relative setting counts as none.
        {"", "config", "", "/home/coil/.local/share/coilreach", "/home/coil/.config/coilreach"},
        {"/xdg/data", "/xdg/config", "/games/coil", "/games/coil", "/games/coil"},
        {nullptr, nullptr, "/games/coil", "/games/coil", "/games/coil"},
    };
    // A fixed home makes the fallback paths predictable on any machine.
    Set("HOME", "/home/coil");
    for (const auto& folders : kCases) {
        // The rows share the same checks, so a failure needs this label; the second row reads:
        // unset, unset, "".
        SCOPED_TRACE(
            fmt::format("{}, {}, \"{}\"", Shown(folders.dataHome), Shown(folders.configHome), folders.dataDir));
        // Both variables are set or unset for each row, so nothing carries over from the row
        // before.
        Set("XDG_DATA_HOME", folders.dataHome);
        Set("XDG_CONFIG_HOME", folders.configHome);
        const engine::WorldSettings settings = app::MakeSettings({}, folders.dataDir);
        EXPECT_EQ(settings.dataFolder, folders.saves);
        EXPECT_EQ(settings.settingsFolder, folders.settings);
    }
}

}  // namespace
