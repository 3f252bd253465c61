/*
 * These tests check text layout directly through TextLayout, through the Text component, and
 * through the atlas that holds the glyph shapes. The layout tests count placed glyphs, which works
 * because spaces and line breaks place none.
 */
#include "engine/ui/ShapeAtlas.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class TextTest : public WorldTest {
protected:
    /// How many glyphs stand on each line.
    std::vector<int> Lines(std::string_view text, float widthInEms) {
        format.area.x = widthInEms * format.fontSize;
        std::map<float, int, std::greater<>> counts;
        // Glyphs on one line share a baseline. Since y grows upwards, the descending order of the
        // map lists the top line first.
        for (const PlacedGlyph& glyph : TextLayout::Make(text, format).glyphs) ++counts[glyph.origin.y];
        std::vector<int> lines;
        for (const auto& [baseline, count] : counts) lines.push_back(count);
        return lines;
    }

    TextSettings format{.area = {400, 100}, .fontSize = 20};
};

TEST_F(TextTest, BreaksLinesAsEachScriptExpects) {
    using testing::ElementsAre;
    // A width of 4.5 em leaves room for four full-width characters, which the Japanese and Chinese
    // cases below rely on.
    EXPECT_THAT(Lines("coil reaches out", 4.5f), ElementsAre(4, 7, 3));
    EXPECT_THAT(Lines("a\nbc\r\nd", 20), ElementsAre(1, 2, 1));
    // Four characters would fit on the first line, but the mark would then begin the second, so
    // the character before it moves down as well.
    EXPECT_THAT(Lines("小さな島々です", 4.5f), ElementsAre(3, 4)) << "a repeat mark may not begin a line";
    EXPECT_THAT(Lines("小蛇醒来。你好", 4.5f), ElementsAre(3, 4)) << "nor may a full stop";
    EXPECT_THAT(Lines("작은 섬들입니다", 5.5f), ElementsAre(2, 5)) << "Korean words stay whole";
    // Even with no width at all, a line takes one glyph, so layout always moves forward.
    EXPECT_THAT(Lines("mmm", 0), ElementsAre(1, 1, 1));
}

TEST_F(TextTest, HasGlyphsForEveryLanguage) {
    for (const PlacedGlyph& glyph : TextLayout::Make("Aéœßñ¿ìあア漢한글简体", format).glyphs) {
        // Index 0 is the glyph that a font shows for characters it lacks.
        EXPECT_NE(glyph.id.index, 0);
        EXPECT_FALSE(Service<ShapeAtlas>().Glyph(glyph.id, 0.0f).bounds.IsEmpty());
    }
}

TEST_F(TextTest, ObeysTagsAndShowsAnythingElseAsItIs) {
    const auto glyphs = TextLayout::Make("a<b><color=#ff0000>b</color><size=40>c</size></b>d", format).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].style.color, (Color{1, 0, 0, 1}));
    // Closing the colour leaves the enclosing bold in force, and the colour becomes unset rather
    // than white.
    EXPECT_TRUE(glyphs[2].style.bold && !glyphs[2].style.color);
    EXPECT_EQ(glyphs[2].size, 40);
    EXPECT_FALSE(glyphs[3].style.bold);

    for (const std::string_view text : {"1<2", "<x>", "</b>", "<size=-1>", "<color=nope>", "<>", "\xff\xe3\x81"}) {
        // The size is in bytes. Unknown or malformed tags show every character, and each byte of
        // broken UTF-8 yields a glyph of its own.
        EXPECT_EQ(TextLayout::Make(text, format).glyphs.size(), text.size()) << text;
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Load(R"(
- name: Note
  components:
    RectTransform: {size: [300, 100]}
    Text: {text: "1\n2\n3\n4", fontSize: 40}
)");
    Text& text = Get<Text>("Note");
    EXPECT_EQ(text.LineCount(), 4);
    EXPECT_FALSE(text.Layout().fits);
    text.SetVerticalOverflow(VerticalOverflow::Truncate);
    // A line is 1.25 times the font size, so at 40 each takes 50 and two fit into 100.
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_FALSE(text.Layout().fits) << "what was cut off still counts";

    text.SetBestFit(true);
    EXPECT_EQ(text.LineCount(), 4);
    // Four lines in 100 leave 25 for each, and 25 / 1.25 = 20.
    EXPECT_EQ(text.Layout().fontSize, 20);
    EXPECT_TRUE(text.Layout().fits);
    text.SetBestFitRange(25, 40);
    // The lower limit wins over fitting: at 25 the four lines need 125.
    EXPECT_EQ(text.Layout().fontSize, 25);

    text.SetBestFitRange(10, 40);
    text.SetText("Nutzungsbedingungen");
    EXPECT_EQ(text.LineCount(), 1) << "a long word shrinks rather than splits";
    text.SetBestFitRange(30, 40);
    EXPECT_FALSE(text.Layout().fits) << "unless it may not shrink so far";
    text.SetText("Hi");
    EXPECT_EQ(text.Layout().fontSize, 40);
}

TEST_F(TextTest, AFullAtlasBeginsANewPageAndLeavesTheOldOneToItsDraws) {
    ShapeAtlas& atlas = Service<ShapeAtlas>();
    atlas.Ring(1.0f);
    const Asset<Texture> first = atlas.Page();
    // Draws one ideograph after another until the atlas has to change its page.
    for (char32_t code = U'一'; atlas.Page() == first; ++code) atlas.Glyph(Service<Fonts>().Find(code).id, 0.0f);

    // The ring was drawn on the first page, so asking again must put it on the new one and return
    // coordinates that are valid there.
    const Vec2 center = atlas.Ring(1.0f).uv.Center() * static_cast<float>(first->Width());
    EXPECT_GT(atlas.Page()->PixelAt(center.x, center.y).a, 0.9f);
}

}  // namespace
