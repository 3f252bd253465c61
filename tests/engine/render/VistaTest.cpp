/*
 * Plays one large scene for a while and probes its picture for what should stand at known places.
 * Colours are sorted into broad classes, since light and fog shift the exact values. Small or
 * scattered things are judged by how much of a rectangle they cover.
 */
#include "engine/render/PictureTest.h"

using namespace engine;

namespace {

class VistaTest : public PictureTest {
protected:
    /// The part of an upright rectangle of the world in which `matches` holds for the colour.
    float Coverage(const Vec3& center, const Vec2& size, bool (*matches)(const Color&)) const {
        // The grid takes 2500 probes, from -0.5 to 0.48 of the size around the centre, at the
        // centre's depth.
        constexpr int kSteps = 50;
        int count = 0;
        for (int x = 0; x < kSteps; ++x) {
            for (int y = 0; y < kSteps; ++y) {
                count += matches(At(center + Vec3((Vec2(x, y) / float{kSteps} - 0.5f) * size, 0.0f)));
            }
        }
        return static_cast<float>(count) / (kSteps * kSteps);
    }
};

bool IsRed(const Color& color) {
    return color.r > color.g + 0.2f && color.r > color.b + 0.2f;
}
bool IsGreen(const Color& color) {
    return color.g > color.r + 0.1f && color.g > color.b + 0.1f;
}
bool IsBlue(const Color& color) {
    return color.b > color.r + 0.2f && color.b > color.g;
}
bool IsMagenta(const Color& color) {
    return color.r > color.g + 0.4f && color.b > color.g + 0.4f;
}
bool IsDark(const Color& color) {
    return color.r + color.g + color.b < 1.4f;
}

TEST_F(VistaTest, LandscapeSkinParticlesLineAndPanelShowWhereTheyStand) {
    Scenes::Get().Load("Vista");
    Step(2);
    Shoot();
    // Kept from before the skin moves: later this place must no longer be red, while the bone's
    // new place is. A skin stuck in its first pose would fail both.
    const Vec3 uprightHead = TransformOf("Spine02").Position();
    EXPECT_TRUE(IsRed(At(uprightHead)));

    StepSeconds(1.5f);
    Shoot();
    EXPECT_FALSE(IsRed(At(uprightHead)));
    EXPECT_TRUE(IsRed(At(TransformOf("Spine02").Position())));

    EXPECT_TRUE(IsBlue(At(0.1f, 0.02f))) << "sky";
    EXPECT_TRUE(IsGreen(At(0.05f, 0.9f))) << "land on the left";
    EXPECT_TRUE(IsBlue(At(0.98f, 0.65f))) << "sea on the right";
    // Fog adds light to what is far away, so a dark peak at this distance must come out pale.
    EXPECT_FALSE(IsDark(At({150, 15, 220}))) << "the dark peak is pale with fog";
    EXPECT_GT(Coverage({5, 1.5f, 10}, {2, 2}, IsMagenta), 0.1f) << "particles";
    EXPECT_THAT(At({-0.5f, 1.25f, 8}), IsColor(1, 1, 0)) << "line";
    EXPECT_TRUE(IsRed(At(TransformOf("Button").TransformPoint({-115, 0, 0}))));

    for (const char* script : {"Latin", "Japanese", "Korean", "Chinese"}) {
        const Vec3 center = TransformOf(script).Position();
        // The writing lies to the left of its object's centre, and 0.04 is 100 of the 2500 probes.
        // Mirrored writing would darken the right side, where not one probe may be dark.
        EXPECT_GT(Coverage(center - kRight * 2.0f, {1.4f, 0.6f}, IsDark), 0.04f) << script;
        EXPECT_EQ(Coverage(center + kRight * 2.0f, {1.4f, 0.6f}, IsDark), 0.0f) << script << " is mirrored";
    }
}

}  // namespace
