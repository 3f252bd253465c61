/*
 * Takes the language from the first locale variable that is set and not empty.
 */
#include "engine/platform/Locale.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value != nullptr ? value : "";
        // Without a separator the whole value stays: "fr" gives "fr".
        if (!locale.empty()) return std::string(locale.substr(0, locale.find_first_of("_.@")));
    }
    return {};
}

}  // namespace engine
