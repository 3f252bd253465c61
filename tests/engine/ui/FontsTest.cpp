/*
 * These tests give fontconfig a private folder holding a single font file, then damage that file
 * at different moments and count the errors that drawing reports. What matters is when the damage
 * happens relative to the first request for the Fonts service: before it, the font is never
 * usable; after it, the font is known but fails on use. In each case several letters are drawn and
 * just one error may appear.
 */
#include <cstdlib>

#include <fontconfig/fontconfig.h>

#include "engine/ui/text/Fonts.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A machine whose only font is a copy that the test may damage.
class FontsTest : public WorldTest {
protected:
    FontsTest() {
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Quicksand"));
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, wanted, &result);
        FcChar8* file = nullptr;
        FcPatternGetString(match, FC_FILE, 0, &file);
        // The path belongs to the match, so the file has to be read before the pattern is
        // destroyed.
        font = *ReadFile(reinterpret_cast<const char*>(file));
        FcPatternDestroy(match);
        FcPatternDestroy(wanted);
        // Drops the configuration loaded for the lookup, so that the next use of fontconfig reads
        // the one named below.
        FcFini();

        ReplaceFile(folder / "fonts.conf",
                    fmt::format("<fontconfig><dir>{0}/fonts</dir><cachedir>{0}/cache</cachedir></fontconfig>",
                                folder.string()));
        setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
    }
    ~FontsTest() override { unsetenv("FONTCONFIG_FILE"); }

    void Install(std::string_view bytes) { ReplaceFile(folder / "fonts/only.ttf", bytes); }

    /// The errors from drawing a few letters.
    std::vector<std::string> Draw() {
        Fonts& fonts = Service<Fonts>();
        for (const char32_t letter : U"Coil") fonts.Render(fonts.Find(letter).id);
        return TakeErrors();
    }

    std::string font;
};

TEST_F(FontsTest, HavingNoReadableFontIsOneError) {
    Install(font.substr(0, 100));
    EXPECT_THAT(Draw(), testing::ElementsAre(testing::HasSubstr("Quicksand")));
}

TEST_F(FontsTest, AFontThatIsListedButCannotBeOpenedIsNamedOnce) {
    Install(font);
    Service<Fonts>();
    Install(font.substr(0, 100));
    EXPECT_THAT(Draw(), testing::ElementsAre(testing::HasSubstr("only.ttf")));
}

TEST_F(FontsTest, AFontWithDamagedOutlinesIsNamedOnce) {
    // An entry of the table directory is a tag, a checksum, an offset and a length.
    const auto number = [&](std::size_t at) {
        std::size_t value = 0;
        // Big-endian: the bytes 00 00 01 2C give 300. Without the cast, a byte of 0x80 or more
        // could be extended with ones where char is signed.
        for (const char byte : font.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    Install(font);
    Service<Fonts>();
    const std::size_t entry = font.find("glyf");
    // The outlines are overwritten with the same number of bytes, so the file keeps its length and
    // the other tables stay where the directory says.
    Install(font.replace(number(entry + 8), number(entry + 12), number(entry + 12), '\x7f'));
    EXPECT_THAT(Draw(), testing::ElementsAre(testing::HasSubstr("only.ttf")));
}

}  // namespace
