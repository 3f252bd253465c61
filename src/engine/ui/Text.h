#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// Wrapped UTF-8 text in its rectangle, with the tags `<b>`, `<i>`, `<color=...>` and `<size=...>`. It is laid out only
/// when drawn or measured. By default the pointer passes through it.
class Text final : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    int FontSize() const { return _fontSize; }
    VerticalOverflow GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow) { _verticalOverflow = overflow; }

    /// With best fit, the largest size within the range at which all of the text fits is used.
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { _bestFit = bestFit; }
    void SetBestFitRange(int minSize, int maxSize);

    /// The lines shown with the present text, rectangle and settings.
    int LineCount() const { return Layout().lineCount; }
    const TextLayout& Layout() const;

    void Paint(Painter& painter) const override;
    std::optional<float> ContentHeight() const override;

private:
    void OnCreate() override;

    /// The last layout, and what it was made from.
    struct Cache {
        const TextLayout& Get(const std::string& wantedText, const TextSettings& wantedSettings);

        std::string text;
        TextSettings settings;
        TextLayout layout;
    };

    TextSettings SettingsFor(const Vec2& area) const;
    void SetTextFromScene(const std::string& text) { _text = text; }

    std::string _text;
    int _fontSize = 32;
    float _lineSpacing = 1.0f;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Overflow;
    bool _wrap = true;
    bool _richText = true;
    bool _bestFit = false;
    int _minFontSize = 12;
    std::optional<int> _maxFontSize;  ///< The font size, unless set.
    Color _outlineColor = kClear;

    mutable Cache _shown;
    mutable Cache _measured;
};

}  // namespace engine
