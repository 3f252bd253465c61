/*
 * Loads the written build information as a resource and compares its name and version with what
 * the program expects.
 */
#include "app/BuildSettings.h"
#include "foundation/diagnostics/BuildInformation.h"
#include "support/FoundationTest.h"

using namespace engine;
using testing::MatchesRegex;

namespace {

using BuildInformationTest = FoundationTest;

TEST_F(BuildInformationTest, TheBuildWritesItsNameVersionAndTime) {
    const auto information = Resources::Load<Tuvesk::BuildInformation>("resources/BuildInformation");
    EXPECT_EQ(information->BuildName, "Coilreach");
    EXPECT_EQ(information->Version, app::BuildSettings::kVersion);
    // The time depends on the build, so its form alone is matched: whole seconds closed by a Z.
    EXPECT_THAT(information->BuildTime, MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"));
}

}  // namespace
