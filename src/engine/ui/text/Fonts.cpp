/*
 * Finds a font for each character through fontconfig and draws its glyphs as distance fields
 * through FreeType. The constructor sorts the installed fonts by how well they match the pattern;
 * Find walks that list, opening files as it goes, and Fonts keeps the answers. A GlyphId carries
 * the font's place in the list, so Render can return to the same face later. A face that fails is
 * closed and not tried again.
 */
#include "engine/ui/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// Makes a C library's release function part of the deleter's type, so an Owned handle stores no
// function pointer.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// What a regular font gains when it stands in for a bold one: three quarters of a texel, in 64ths.
constexpr FT_Pos kStandInEmboldening = 48;

// The string belongs to the pattern and must not be freed. A pattern without a file gives an empty
// name.
const char* FileOf(FcPattern& font) {
    FcChar8* file = nullptr;
    return FcPatternGetString(&font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file) : "";
}

bool IsBold(FcPattern& font) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(&font, FC_WEIGHT, 0, &weight);
    return weight >= FC_WEIGHT_DEMIBOLD;
}

bool Covers(FcPattern& font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

class Fonts::Backend {
public:
    explicit Backend(const std::string& name) : _config(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
        _library.reset(library);

        const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
        if (pattern != nullptr && _config != nullptr) {
            FcConfigSubstitute(_config.get(), pattern.get(), FcMatchPattern);
            FcDefaultSubstitute(pattern.get());
            _wantsBold = IsBold(*pattern);
            FcResult result{};
            // FcTrue drops fonts that add no characters to those before them.
            _choices.reset(FcFontSort(_config.get(), pattern.get(), FcTrue, nullptr, &result));
        }
        _faces.resize(_choices != nullptr ? _choices->nfont : 0);
        if (_faces.empty()) ReportError(nullptr, fmt::format("No installed font matches \"{}\"", name));
    }

    Glyph Find(char32_t character) {
        // Coverage is tested first, so a font that lacks the character is not opened for its sake.
        for (std::size_t face = 0; face < _faces.size(); ++face) {
            if (Covers(*_choices->fonts[face], character) && Open(face) != nullptr) return Measure(face, character);
        }
        return Open(0) != nullptr ? Measure(0, character) : Glyph();
    }

    DistanceField Render(GlyphId id) {
        FT_Face face = Open(id.face);
        if (face == nullptr) return {};
        if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            GiveUp(id.face);
            return {};
        }
        FT_GlyphSlot slot = face->glyph;
        // The outline has to be thickened before it is rendered, and only if the font is not bold
        // already.
        if (_wantsBold && !IsBold(*_choices->fonts[id.face])) FT_Outline_Embolden(&slot->outline, kStandInEmboldening);
        const FT_Bitmap& bitmap = slot->bitmap;
        // The bitmap is a reference into the slot, so its pitch is read after rendering. A glyph
        // without pixels, such as a space, ends here, before a pitch of zero could become a
        // divisor.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || bitmap.pitch <= 0) return {};

        const std::span coverage(bitmap.buffer, bitmap.rows * bitmap.pitch);
        DistanceField field = DistanceField::FromCoverage(coverage, bitmap.pitch, kSpread);
        // FreeType measures the bitmap's top upwards from the baseline. With a top of 30 and 32
        // rows, the field has 46 rows and its lower edge is at 30 + 7 - 46 = -9.
        const Vec2 bottomLeft(slot->bitmap_left - kSpread, slot->bitmap_top + kSpread - field.height);
        constexpr float kTexel = 1.0f / kTexelsPerEm;
        field.bounds = {bottomLeft * kTexel, (bottomLeft + Vec2(field.width, field.height)) * kTexel};
        return field;
    }

private:
    struct Face {
        Owned<FT_FaceRec, FT_Done_Face> handle;
        bool wasTried = false;
    };

    FT_Face Open(std::size_t index) {
        if (index >= _faces.size()) return nullptr;
        Face& face = _faces[index];
        // Marks the face before the attempt, so a font that fails is reported once and later calls
        // get null.
        if (std::exchange(face.wasTried, true)) return face.handle.get();

        int indexInFile = 0;
        FcPatternGetInteger(_choices->fonts[index], FC_INDEX, 0, &indexInFile);

        FT_Face opened = nullptr;
        if (FT_New_Face(_library.get(), FileOf(*_choices->fonts[index]), indexInFile, &opened) == 0)
            face.handle.reset(opened);
        if (face.handle == nullptr || !FT_IS_SCALABLE(opened) || FT_Set_Pixel_Sizes(opened, 0, kTexelsPerEm) != 0) {
            GiveUp(index);
        }
        return face.handle.get();
    }

    /// Characters that are new from now on come from the other fonts.
    void GiveUp(std::size_t index) {
        _faces[index].handle.reset();
        ReportError(nullptr, fmt::format("{}: the font cannot be read", FileOf(*_choices->fonts[index])));
    }

    Glyph Measure(std::size_t index, char32_t character) const {
        FT_Face face = _faces[index].handle.get();
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1024 units in a font with 2048 to the em give 0.5.
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
        return {{static_cast<std::uint16_t>(index), static_cast<std::uint16_t>(glyph)},
                static_cast<float>(advance) / face->units_per_EM};
    }

    Owned<FcConfig, FcConfigDestroy> _config;
    Owned<FcFontSet, FcFontSetDestroy> _choices;  ///< Best first.
    // Declared before the faces so that it is destroyed after them; FT_Done_FreeType would
    // otherwise free faces that their handles still have to release.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::vector<Face> _faces;  ///< One for each choice.
    bool _wantsBold = false;
};

void FontSettings::Describe(Schema<FontSettings>& schema) {
    schema.Field("pattern", &FontSettings::pattern);
}

Fonts::Fonts() {
    const Asset<FontSettings> settings = Resources::Find<FontSettings>("FontSettings");
    _backend = std::make_unique<Backend>((settings ? settings->pattern : FontSettings().pattern) + ":scalable=true");
}

// Defined here because the unique_ptr needs the complete Backend to delete it.
Fonts::~Fonts() = default;

const Fonts::Glyph& Fonts::Find(char32_t character) {
    // One lookup serves both cases. Entries of the map do not move, so returned references outlast
    // later insertions.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) entry->second = _backend->Find(character);
    return entry->second;
}

DistanceField Fonts::Render(GlyphId id) {
    return _backend->Render(id);
}

}  // namespace engine
