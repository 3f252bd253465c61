/*
 * Draws and measures text from cached layouts. Paint and Layout share one cache, made for the
 * present rectangle; ContentHeight has a second, since its settings differ and a single cache
 * would be remade at each switch between them. Setters just store their values, and the next Get
 * lays out anew if text or settings differ. Painting sends each visible glyph through the shape
 * atlas to the painter.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeAtlas.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

constexpr float kBoldThickening = 0.018f;  ///< ems
constexpr float kOutlineThickening = 0.085f;
constexpr float kItalicSlant = 0.2f;

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, const Vec2& topLeft, float thickening, const Color& color) {
    // The test below grows the glyph's em square by half its size to leave room for parts outside
    // it, as the real bounds are known only once the atlas has the glyph.
    const Vec2 origin = topLeft + glyph.origin;
    // Tested first, so that the glyphs of a long scrolled text are made as they come into view.
    if (!painter.IsVisible(Rect{origin, origin + glyph.size}.Grown(0.5f * glyph.size))) return;

    ShapeAtlas& atlas = Service<ShapeAtlas>();
    // Must come before the call to Page, since adding a glyph may start a new page.
    const ShapeAtlas::Shape shape = atlas.Glyph(glyph.id, thickening + (glyph.style.bold ? kBoldThickening : 0.0f));
    const Rect area{origin + shape.bounds.min * glyph.size, origin + shape.bounds.max * glyph.size};
    painter.AddQuad(area, atlas.Page(), shape.uv, color, glyph.style.italic ? kItalicSlant : 0.0f);
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("align", &Text::_align)
        .Field("verticalAlign", &Text::_verticalAlign)
        .Field("verticalOverflow", &Text::_verticalOverflow)
        .Field("wrap", &Text::_wrap)
        .Field("richText", &Text::_richText)
        .Field("bestFit", &Text::_bestFit)
        .Field("minFontSize", &Text::_minFontSize)
        .Field("maxFontSize", &Text::_maxFontSize)
        .Field("outlineColor", &Text::_outlineColor)
        .Operation("SetText", &Text::SetTextFromScene);
}

void Text::OnCreate() {
    // The system's fonts are looked for as the first text comes in with its scene, and not in the frame that first
    // shows it: the look takes milliseconds.
    Service<Fonts>();
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    _minFontSize = minSize;
    // Once set, the upper limit no longer follows the font size.
    _maxFontSize = maxSize;
}

const TextLayout& Text::Layout() const {
    // The reference points into the cache, so a later call after a change of text, size or
    // settings overwrites what it shows.
    return _shown.Get(_text, SettingsFor(GetRect().Size()));
}

void Text::Paint(Painter& painter) const {
    const Rect rect = GetRect();
    const Vec2 topLeft(rect.min.x, rect.max.y);
    const TextLayout& layout = _shown.Get(_text, SettingsFor(rect.Size()));
    const float alpha = GetColor().a;
    // All outlines go before the first fill, so that none covers a neighbour's fill. Their alpha
    // is multiplied by the text's, so both fade together.
    if (_outlineColor.a > 0.0f) {
        const Color outline = _outlineColor.WithAlpha(_outlineColor.a * alpha);
        for (const PlacedGlyph& glyph : layout.glyphs) PaintGlyph(painter, glyph, topLeft, kOutlineThickening, outline);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const std::optional<Color>& tagged = glyph.style.color;
        PaintGlyph(painter, glyph, topLeft, 0.0f, tagged ? tagged->WithAlpha(tagged->a * alpha) : GetColor());
    }
}

std::optional<float> Text::ContentHeight() const {
    const RectTransform* rect = RectTransform::Nearest(&GetTransform());
    // The rectangle may take its height from this result, so only its width is asked for; GetRect
    // would ask for the height too. Best fit goes off and overflow on, because the area's height
    // of 0 must neither shrink nor cut the text.
    TextSettings settings = SettingsFor({rect != nullptr ? rect->Width() : 0.0f, 0.0f});
    settings.bestFit = false;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    return _measured.Get(_text, settings).size.y;
}

TextSettings Text::SettingsFor(const Vec2& area) const {
    return {.area = area,
            .fontSize = _fontSize,
            .lineSpacing = _lineSpacing,
            .align = _align,
            .verticalAlign = _verticalAlign,
            .verticalOverflow = _verticalOverflow,
            .wrap = _wrap,
            .richText = _richText,
            .bestFit = _bestFit,
            .minFontSize = _minFontSize,
            .maxFontSize = _maxFontSize.value_or(_fontSize)};
}

const TextLayout& Text::Cache::Get(const std::string& wantedText, const TextSettings& wantedSettings) {
    if (settings != wantedSettings || text != wantedText) {
        // Made before the text and settings are stored, so that if it throws, the old three still
        // match.
        layout = TextLayout::Make(wantedText, wantedSettings);
        text = wantedText;
        settings = wantedSettings;
    }
    return layout;
}

}  // namespace engine
