#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// One key of a curve or track, as it stands in a file.
struct WrittenKey {
    float time;
    const Node* value;
};

/// The keys of a list, spread evenly from 0 to `length`, or of a map from rising times to values. A map's entries whose
/// names begin with a letter are options, and are left to the caller.
std::vector<WrittenKey> ReadKeys(const Node& node, float length);

/// Fails on any other option in a map of keys.
void RequireOnlyOptions(const Node& map, std::initializer_list<std::string_view> options);

/// The pieces of `text` between separators, without the blanks around them. Always at least one.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator);

}  // namespace engine
