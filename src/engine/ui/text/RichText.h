#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/TextLayout.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
};

/// Decodes UTF-8, with U+FFFD for each bad byte, and obeys tags if asked to. What is no valid tag stays as text.
std::vector<StyledCharacter> ParseText(std::string_view utf8, bool withTags, int fontSize);

}  // namespace engine
