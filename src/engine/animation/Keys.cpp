/*
 * Turns the key lists and maps of a file into timed keys, checks the option names that may stand
 * among them, and splits text. IsOption tells the two kinds of map entry apart for both ReadKeys
 * and RequireOnlyOptions, so they must go on sharing it.
 */
#include "engine/animation/Keys.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsOption(const Node& entry) {
    return !entry.Key().empty() && std::isalpha(static_cast<unsigned char>(entry.Key().front())) != 0;
}

}  // namespace

std::vector<WrittenKey> ReadKeys(const Node& node, float length) {
    // The keys point into `node`, which must outlive them.
    std::vector<WrittenKey> keys;
    if (!node.IsMap()) {
        // Three items over a length of 2 have two gaps and land at 0, 1 and 2. The lower bound
        // puts a lone item at 0 instead of dividing by zero.
        const float gaps = std::max(static_cast<float>(node.Items().size()) - 1.0f, 1.0f);
        for (const Node& item : node.Items()) keys.push_back({static_cast<float>(keys.size()) / gaps * length, &item});
        return keys;
    }
    for (const Node& entry : node.Entries()) {
        if (IsOption(entry)) continue;
        const float time = entry.WithText(entry.Key()).Float();
        if (!keys.empty() && time <= keys.back().time) entry.Fail("the times of keys must rise");
        keys.push_back({time, &entry});
    }
    return keys;
}

void RequireOnlyOptions(const Node& map, std::initializer_list<std::string_view> options) {
    for (const Node& entry : map.Entries()) {
        if (IsOption(entry) && std::ranges::find(options, entry.Key()) == options.end()) {
            entry.Fail(fmt::format("\"{}\" is neither a time nor one of: {}", entry.Key(), fmt::join(options, ", ")));
        }
    }
}

std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        std::string_view piece = text.substr(0, end);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        // After a separator at the very end, the next round adds an empty last piece.
        text.remove_prefix(end + separator.size());
    }
}

}  // namespace engine
