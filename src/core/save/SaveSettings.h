#pragma once

/// The key material of the save file's cipher, which CMake sets. Never log it.
namespace QZ::System::SaveSettings {

extern const char* const kPassword;
extern const char* const kSalt;

}  // namespace QZ::System::SaveSettings
