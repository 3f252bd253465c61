/*
 * These tests render a scene and check the outcome, one by the number of draw calls and one by the
 * colours of single points. The second picks points on both sides of an edge, so that a mirrored,
 * upturned or unclipped result fails.
 */
#include "engine/render/PictureTest.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

using UiPictureTest = PictureTest;

TEST_F(UiPictureTest, AWholeScreenOfControlsIsOneDraw) {
    Scenes::Get().Load("UiGallery");
    Step(2);
    Shoot();
    EXPECT_EQ(Graphics::Get().Stats().drawCalls, 1);
}

TEST_F(UiPictureTest, DrawsFillsSlicesClipsAndGroupAlphaTheRightWayRound) {
    Load(R"(
- {name: Camera, components: {Camera: {background: Color, backgroundColor: black}}}
- name: Sheet
  position: [0, 0, 10]
  components: {Canvas: }
  children:
    - {name: Half, position: [-6, 3, 0], components: {RectTransform: {size: 2}, Image: {fillAmount: 0.5}}}
    - {name: Faint, position: [0, 3, 0], components: {RectTransform: {size: 2}, Image: , CanvasGroup: {alpha: 0.5}}}
    - {name: Letter, position: [6, 2, 0], components: {RectTransform: {size: 8}, Text: {text: L, fontSize: 8}}}
    - {name: Framed, position: [-6, -3, 0], components: {RectTransform: {size: [8, 4]}, Image: }}
    - name: View
      position: [2, -3, 0]
      components: {RectTransform: {size: 2}, ScrollView: {content: Tall, scrollbar: Bar}}
      children:
        - {name: Tall, components: {RectTransform: {size: [2, 9]}, Image: }}
        - {name: Bar, components: {Scrollbar: }}
)");
    // Blue, but for a red square in the top left quarter.
    const auto texture = std::make_shared<Texture>(4, 4);
    const std::span<std::uint8_t> pixels = texture->EditPixels();
    // Sets one colour channel and alpha. Pixel 5 is in column 1 of row 1, so its red byte 20 and
    // alpha byte 23 become 255; pixel 2 gets blue at byte 10.
    for (int i = 0; i < 16; ++i) pixels[4 * i + (i % 4 < 2 && i < 8 ? 0 : 2)] = pixels[4 * i + 3] = 255;
    Get<Image>("Framed").SetSprite(std::make_shared<Sprite>(Sprite{.texture = texture, .slice = {3, 0, 0, 0}}));
    Step();
    Shoot();

    // The sheet has no scale, so its units are world units. Stretched evenly, the red would reach
    // from -10 to -6, so blue at -7.3 shows that the slice is obeyed. The last three points find
    // the stem and foot of the L and the gap above the foot.
    const struct {
        Vec2 at;
        Vec3 color;
    } probes[] = {{{-6.5f, 3}, kOne},  {{-5.5f, 3}, kZero},   {{0, 3}, Vec3(0.5f)},  {{2, -3.8f}, kOne},
                  {{2, -4.2f}, kZero}, {{-9, -2}, {1, 0, 0}}, {{-9, -4}, {0, 0, 1}}, {{-7.3f, -2}, {0, 0, 1}},
                  {{4.9f, 4}, kOne},   {{7, -0.3f}, kOne},    {{7, 4}, kZero}};
    for (const auto& [at, color] : probes) {
        EXPECT_THAT(At(Vec3(at, 10)), IsColor(color.r, color.g, color.b)) << at.x << ", " << at.y;
    }
}

}  // namespace
