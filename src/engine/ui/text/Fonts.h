#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

template <class T>
class Schema;

/// The content's choice of typeface, in `resources/FontSettings.yaml`.
struct FontSettings {
    static void Describe(Schema<FontSettings>& schema);

    /// In fontconfig's notation: families in order of preference. Any other installed font fills their gaps.
    std::string pattern = "sans-serif";
};

/// The system's fonts. Each is opened when a character first needs it; one that cannot be is reported and passed over.
class Fonts {
public:
    static constexpr int kTexelsPerEm = 44;
    static constexpr int kSpread = 7;  ///< Texels from a glyph's edge to the end of its field.
    static constexpr float kLevelsPerEm = 128.0f * kTexelsPerEm / kSpread;

    struct Glyph {
        GlyphId id;
        float advance = 0.0f;  ///< ems
    };

    Fonts();
    ~Fonts();

    /// A character that no font has gets the first font's placeholder.
    const Glyph& Find(char32_t character);
    /// The bounds are in ems from the glyph's origin.
    DistanceField Render(GlyphId id);

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
