#pragma once

/// What CMake decided for this build.
namespace app::BuildSettings {

extern const char* const kVersion;
extern const char* const kContentFolder;
/// Where the build put the models, images and sounds that it made from the content's recipes.
extern const char* const kGeneratedFolder;

}  // namespace app::BuildSettings
