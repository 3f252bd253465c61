/*
 * Binds the build record's members to the names they are stored under.
 */
#include "foundation/diagnostics/BuildInformation.h"

using namespace engine;

namespace Tuvesk {

void BuildInformation::Describe(Schema<BuildInformation>& schema) {
    // These strings have to agree with the names in the resource that the build writes, whatever
    // the members are called.
    schema.Field("BuildName", &BuildInformation::BuildName)
        .Field("BuildTime", &BuildInformation::BuildTime)
        .Field("EnableDevelopmentBuild", &BuildInformation::EnableDevelopmentBuild)
        .Field("EnableObb", &BuildInformation::EnableObb)
        .Field("Version", &BuildInformation::Version)
        .Field("BundleVersionCode", &BuildInformation::BundleVersionCode);
}

}  // namespace Tuvesk
