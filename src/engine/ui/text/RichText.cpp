/*
 * Splits a string into characters, each with the style that the tags around it give. ParseText
 * offers the front of the remaining text to OpenTags first; if no valid tag is there,
 * TakeCharacter decodes one character. Both shorten the same view, so each round of the loop moves
 * forward.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include <fontconfig/fontconfig.h>

#include "engine/assets/Codecs.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kLargestSize = 1000;

char32_t TakeCharacter(std::string_view& text) {
    FcChar32 code = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &code, static_cast<int>(text.size()));
    // A bad byte is skipped alone; without the minimum of 1 the loop in ParseText would never end.
    text.remove_prefix(std::max(length, 1));
    return length > 0 && code <= kLastCodePoint ? code : kReplacement;
}

std::optional<Color> ParseColor(std::string_view value) {
    try {
        return ReadValue<Color>(Node::Parse("colour", "text").WithText(std::string(value)));
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const char* end = value.data() + value.size();
    // The comparison with the end refuses 20px. An empty or overflowing number leaves the size at
    // 0 and fails the next test.
    if (std::from_chars(value.data(), end, size).ptr != end || size <= 0 || size > kLargestSize) return std::nullopt;
    return size;
}

/// The tags that are open, innermost last, each with the style inside it.
class OpenTags {
public:
    explicit OpenTags(int fontSize) : _fontSize(std::max(fontSize, 1)) {}

    TextStyle Style() const { return _open.empty() ? TextStyle() : _open.back().style; }

    /// Obeys and removes the tag with which `text` begins, if it is one.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // On refusal the text is untouched, so ParseText takes the opening bracket as an ordinary
        // character.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    // The name is a view into the parsed string, which must outlive the tags. The style is
    // complete, not a difference from the outer one, so closing a tag only has to pop it.
    struct Tag {
        std::string_view name;
        TextStyle style;
    };

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        TextStyle style = Style();
        if (tag == "b") {
            style.bold = true;
        } else if (tag == "i") {
            style.italic = true;
        } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            style.color = color;
        } else if (const auto size = name == "size" ? ParseSize(value) : std::nullopt) {
            // Size 30 in a font size of 20 gives 1.5, whatever an outer size tag has set.
            style.scale = static_cast<float>(*size) / _fontSize;
        } else {
            return false;
        }
        _open.push_back({name, style});
        return true;
    }

    bool Close(std::string_view name) {
        // Only the innermost tag can close: after b and then i have opened, /b is refused until /i
        // has come.
        if (_open.empty() || _open.back().name != name) return false;
        _open.pop_back();
        return true;
    }

    int _fontSize;
    std::vector<Tag> _open;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view utf8, bool withTags, int fontSize) {
    std::vector<StyledCharacter> characters;
    characters.reserve(utf8.size());
    OpenTags tags(fontSize);
    while (!utf8.empty()) {
        if (!withTags || !tags.Take(utf8)) characters.push_back({TakeCharacter(utf8), tags.Style()});
    }
    return characters;
}

}  // namespace engine
