#pragma once

#include <string>

#include "engine/assets/Codecs.h"

namespace Tuvesk {

/// What the developer's screen says about this build: the resource "resources/BuildInformation", which the build
/// writes among the content that it makes.
struct BuildInformation {
    static void Describe(engine::Schema<BuildInformation>& schema);

    std::string BuildName;
    std::string BuildTime;
    bool EnableDevelopmentBuild = false;
    bool EnableObb = false;  ///< It uses an expansion file.
    std::string Version;
    int BundleVersionCode = 0;
};

}  // namespace Tuvesk
