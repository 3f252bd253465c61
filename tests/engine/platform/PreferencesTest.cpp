/*
 * Checks that saved settings outlive a restart and that a damaged settings file leaves the
 * caller's defaults in force.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using PreferencesTest = WorldTest;

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
    Preferences::Get().SetInt("Volume: music", -2);
    Preferences::Get().Save();
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("Volume: music", 3), -2);
}

TEST_F(PreferencesTest, ADamagedFileGivesTheDefaults) {
    for (const char* damage : {"Volume: 1\nOther: [", "Volume: loud", "- 1", "\xff\xfe\x01"}) {
        ASSERT_TRUE(ReplaceFile(settings.settingsFolder / "settings.yaml", damage));
        Restart();
        // The first sample has a readable "Volume: 1", so getting 3 shows that no part of a
        // damaged file is kept.
        EXPECT_EQ(Preferences::Get().GetInt("Volume", 3), 3) << damage;
    }
}

}  // namespace
