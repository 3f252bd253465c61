/*
 * Turns the build's COILREACH_ macros into constants that the program reads at run time.
 */
#include "app/BuildSettings.h"

namespace app::BuildSettings {

const char* const kVersion = COILREACH_VERSION;
const char* const kContentFolder = COILREACH_CONTENT_DIR;
const char* const kGeneratedFolder = COILREACH_GENERATED_DIR;

}  // namespace app::BuildSettings
