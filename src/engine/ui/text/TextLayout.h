#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// One shape of one of the loaded fonts.
struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class VerticalOverflow { Truncate, Overflow };

/// Everything but the string that decides where its glyphs go.
struct TextSettings {
    Vec2 area;
    int fontSize = 0;
    float lineSpacing = 1.0f;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    int minFontSize = 0;
    int maxFontSize = 0;

    bool operator==(const TextSettings&) const = default;
};

/// What the tags `<b>`, `<i>`, `<color=...>` and `<size=...>` set.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    float scale = 1.0f;  ///< Relative to the font size, so that it shrinks along with best fit.
};

struct PlacedGlyph {
    GlyphId id;
    Vec2 origin;  ///< On the baseline, from the area's top left corner.
    float size = 0.0f;
    TextStyle style;
};

/// A string broken into lines, with each visible glyph in its place. It needs fonts but no display.
struct TextLayout {
    static TextLayout Make(std::string_view utf8, const TextSettings& settings);

    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    int fontSize = 0;
    Vec2 size;
    bool fits = true;  ///< All of it is within the area, with no word broken across lines, before any truncation.
};

}  // namespace engine
