/*
 * Matches a name against a slash-separated tag, in whole or by part.
 */
#include "foundation/behaviours/Markers.h"

#include <algorithm>
#include <ranges>

namespace Tuvesk::Vuvorire::Utility {

bool MultiTag::HasTag(std::string_view sourceTag, std::string_view checkTag) {
    const auto isCheckTag = [checkTag](const auto& part) { return std::ranges::equal(part, checkTag); };
    // With "A/B" both "A" and "A/B" match, but "B/A" does not.
    return sourceTag == checkTag || std::ranges::any_of(std::views::split(sourceTag, '/'), isCheckTag);
}

}  // namespace Tuvesk::Vuvorire::Utility
