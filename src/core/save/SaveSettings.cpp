/*
 * Defines the key strings from macros that must expand to string literals.
 */
#include "core/save/SaveSettings.h"

namespace QZ::System::SaveSettings {

const char* const kPassword = COILREACH_SAVE_PASSWORD;
const char* const kSalt = COILREACH_SAVE_SALT;

}  // namespace QZ::System::SaveSettings
