#pragma once

#include <string>

namespace engine {

/// The language of the user's locale, without its region: "fr" for fr_CA.UTF-8. Empty when no locale is set.
std::string DeviceLanguage();

}  // namespace engine
