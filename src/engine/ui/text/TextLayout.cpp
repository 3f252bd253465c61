/*
 * Breaks a string into lines and works out where each visible glyph goes. ParseText yields styled
 * characters, Shape gives them glyphs and advances in ems, and Paragraph fills lines at one font
 * size; Place then turns the lines into positions. Because the advances do not depend on the font
 * size, best fit shapes the text once and repeats only the line filling. Lines are views into the
 * vector of letters, which must outlive the paragraph.
 */
#include "engine/ui/text/TextLayout.h"

#include <span>

#include <linebreak.h>

#include "engine/scene/World.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"

namespace engine {
namespace {

// In ems, and the same for every font, so that a change of language does not move the lines.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.97f;
constexpr float kBoldAdvance = 0.03f;

// Forgives rounding, so that text in an area of exactly its own size still fits.
constexpr float kSlack = 0.01f;  ///< pixels

struct Letter {
    GlyphId id;
    TextStyle style;
    float advance = 0.0f;  ///< ems of the font size
    bool isBlank = false;
    bool mayBreakAfter = false;
    bool endsLine = false;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0.0f;  ///< Without trailing blanks.
    float scale = 1.0f;  ///< Of its largest letter.
    bool splitsWord = false;
};

bool IsHangul(char32_t code) {
    return code >= U'가' && code <= U'힣';
}

std::vector<Letter> Shape(const std::vector<StyledCharacter>& characters) {
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : characters) codes.push_back(character.code);
    std::vector<char> breaks(codes.size());
    init_linebreak();
    // Fills one entry for each code; entry i tells whether a line may end after character i.
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    Fonts& fonts = Service<Fonts>();
    std::vector<Letter> letters;
    letters.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto& [code, style] = characters[i];
        // Control characters, line ends among them, are not looked up in the fonts; a tab borrows
        // the glyph of the space.
        const bool isControl = code < U' ' && code != U'\t';
        const Fonts::Glyph glyph = isControl ? Fonts::Glyph() : fonts.Find(code == U'\t' ? U' ' : code);
        // Unicode allows a break between any two syllables, but Korean is set word by word.
        const bool isInKoreanWord = i + 1 < codes.size() && IsHangul(code) && IsHangul(codes[i + 1]);
        letters.push_back({.id = glyph.id,
                           .style = style,
                           .advance = (glyph.advance + (style.bold ? kBoldAdvance : 0.0f)) * style.scale,
                           .isBlank = code <= U' ' || code == U'\u3000',
                           .mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !isInKoreanWord,
                           .endsLine = code == U'\n'});
    }
    return letters;
}

/// As many of `letters` as fit into `room`, and at least one.
Line TakeLine(std::span<const Letter> letters, float size, float room) {
    // Starts from the first letter's scale so that a line of nothing but blanks still has a
    // height. The span must not be empty.
    Line line{.scale = letters.front().style.scale};
    std::optional<Line> atLastBreak;
    float pen = 0.0f;
    for (const Letter& letter : letters) {
        pen += letter.advance * size;
        if (!letter.isBlank) {
            // Only visible letters are tested, so blanks may hang over the end. With letters and
            // blanks of 10 pixels and a room of 35, "ab cd" stops at c and goes back to the last
            // break: the line is ab with its blank, and its width is 20.
            if (pen > room + kSlack && !line.letters.empty()) {
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
            line.scale = std::max(line.scale, letter.style.scale);
        }
        line.letters = letters.first(line.letters.size() + 1);
        if (letter.endsLine) break;
        // The copy is made before splitsWord can be set, so a line that ends at a break keeps it
        // false.
        if (letter.mayBreakAfter) atLastBreak = line;
    }
    return line;
}

/// Lines of one font size.
struct Paragraph {
    Paragraph(std::span<const Letter> letters, int fontSize, const TextSettings& settings)
        : size(static_cast<float>(fontSize)), spacing(settings.lineSpacing) {
        const float room = settings.wrap ? settings.area.x : std::numeric_limits<float>::max();
        for (; !letters.empty(); letters = letters.subspan(lines.back().letters.size())) {
            lines.push_back(TakeLine(letters, size, room));
        }
    }

    float HeightOf(const Line& line) const { return kLineHeight * size * line.scale; }

    Vec2 Extent() const {
        Vec2 extent;
        for (const Line& line : lines) {
            extent.x = std::max(extent.x, line.width);
            // Spacing applies between lines, not after the last: two lines of 25 pixels with a
            // spacing of 1.2 make 55.
            extent.y += HeightOf(line) * (&line == &lines.back() ? 1.0f : spacing);
        }
        return extent;
    }

    bool Fits(const Vec2& area) const {
        const Vec2 excess = Extent() - area;
        // A split word counts as a failure, so best fit tries smaller sizes in order to keep words
        // whole.
        return excess.x <= kSlack && excess.y <= kSlack && std::ranges::none_of(lines, &Line::splitsWord);
    }

    /// The first line stays in any case.
    void Truncate(float height) {
        float top = 0.0f;
        std::size_t kept = 0;
        for (; kept < lines.size() && (kept == 0 || top + HeightOf(lines[kept]) <= height + kSlack); ++kept) {
            top += HeightOf(lines[kept]) * spacing;
        }
        lines.resize(kept);
    }

    float size;
    float spacing;
    std::vector<Line> lines;
};

// Binary search for the largest size that fits, on the premise that the sizes below it fit too. If
// nothing above the lower limit fits, that limit is returned untested.
int BestFontSize(std::span<const Letter> letters, const TextSettings& settings) {
    int high = std::max(settings.maxFontSize, 1);
    int low = Clamp(settings.minFontSize, 1, high);
    while (low < high) {
        // Rounds up, since between 10 and 11 a middle of 10 that fits would repeat for ever.
        const int middle = (low + high + 1) / 2;
        if (Paragraph(letters, middle, settings).Fits(settings.area)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
float Lead(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return 0.5f * static_cast<float>(align);
}

std::vector<PlacedGlyph> Place(const Paragraph& paragraph, const TextSettings& settings) {
    std::vector<PlacedGlyph> glyphs;
    // Y grows upwards from the area's top, so 40 pixels of text in the middle of 100 start at -30.
    float top = (paragraph.Extent().y - settings.area.y) * Lead(settings.verticalAlign);
    for (const Line& line : paragraph.lines) {
        Vec2 pen((settings.area.x - line.width) * Lead(settings.align), top - kAscent * paragraph.size * line.scale);
        for (const Letter& letter : line.letters) {
            if (!letter.isBlank) glyphs.push_back({letter.id, pen, paragraph.size * letter.style.scale, letter.style});
            pen.x += letter.advance * paragraph.size;
        }
        top -= paragraph.HeightOf(line) * paragraph.spacing;
    }
    return glyphs;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view utf8, const TextSettings& settings) {
    const std::vector<StyledCharacter> characters = ParseText(utf8, settings.richText, settings.fontSize);
    if (characters.empty()) return {.fontSize = settings.fontSize};

    const std::vector<Letter> letters = Shape(characters);
    const int fontSize = settings.bestFit ? BestFontSize(letters, settings) : settings.fontSize;
    Paragraph paragraph(letters, fontSize, settings);
    const bool fits = paragraph.Fits(settings.area);
    if (settings.verticalOverflow == VerticalOverflow::Truncate) paragraph.Truncate(settings.area.y);
    // The line count and size are those of the lines that were kept, while the last value speaks
    // for all of them.
    return {Place(paragraph, settings), static_cast<int>(paragraph.lines.size()), fontSize, paragraph.Extent(), fits};
}

}  // namespace engine
