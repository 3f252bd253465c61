/*
 * Draws small scenes written as YAML and compares the result with numbers worked out by hand. The
 * first fixture draws directly and looks at calls and triangles, while the second takes a picture
 * and probes colours in it. A probe reads the latest picture, so a change to the scene shows after
 * another Shoot. What is destroyed or lasts for one frame needs a Step in between.
 */
#include "engine/render/Environment.h"
#include "engine/render/GltfFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureTest.h"

using namespace engine;

namespace {

// The eye has no position or rotation of its own, so in these tests x runs right, y up and z is
// the depth before it.
constexpr std::string_view kEye = "[{name: Eye, components: {Camera: {background: Color}}}]";

class DrawCountTest : public WorldTest {};

TEST_F(DrawCountTest, EqualPropsShareACallAndWhatIsNotSeenCostsNothing) {
    WriteContent("templates/crate.yaml", "{name: Crate, components: {MeshRenderer: {mesh: Cube}}}");
    registry.AddLayer("Secret", 9);
    Load(R"(
- {name: Eye, components: {Camera: {background: Color, farClip: 100, cullingMask: [Default]}}}
- {template: templates/crate, at: [[0, 0, 5], [1, 0, 6], [2, 0, 7]]}
- {template: templates/crate, name: Red, position: [0, 0, 9], components: {MeshRenderer: {tint: red}}}
- {template: templates/crate, at: [[0, 0, -5], [50, 0, 5], [0, 0, 200]]}
- {template: templates/crate, position: [0, 0, 5], layer: Secret}
- {template: templates/crate, position: [0, 0, 5], active: false}
)");
    const auto count = [] {
        const DrawStats stats = Graphics::Get().DrawNow();
        return std::pair(stats.drawCalls, stats.triangles);
    };
    // Three crates and the red one are four cubes of 12 triangles, 48 in one call: a tint does not
    // split it. The others are behind the eye, far to the side, beyond the far clip, on a layer
    // outside the mask, or inactive.
    EXPECT_EQ(count(), std::pair(1, 48));

    PropertyBlock glow;
    glow.SetColor(kEmissionColorProperty, kWhite);
    Get<Renderer>("Red").SetPropertyBlock(glow);
    // A property block of its own takes the red cube out of the shared call, with the triangles
    // unchanged.
    EXPECT_EQ(count(), std::pair(2, 48));

    Find("Crate").Destroy();
    // Destruction is carried out in the frame, so without this step the crate would still be
    // counted.
    Step();
    Get<Renderer>("Red").SetEnabled(false);
    // One crate is destroyed and the red one disabled, which leaves two cubes of 12.
    EXPECT_EQ(count(), std::pair(1, 24));
}

TEST_F(DrawCountTest, AFarMeshIsDrawnOnlyBeyondItsDistanceFromTheEye) {
    Load(R"(
- {name: Eye, components: {Camera: {background: Color, farClip: 100}}}
- {name: Ball, position: [0, 0, 5], components: {MeshRenderer: {mesh: Sphere, farMesh: Cube, farFrom: 10}}}
- {name: Plain, position: [1, 0, 30], components: {MeshRenderer: {mesh: Cube}}}
)");
    const auto triangles = [] { return Graphics::Get().DrawNow().triangles; };
    // The plain cube's 12 triangles are taken off to leave those of the ball, which must be more
    // than a cube has.
    const int nearBall = triangles() - 12;
    EXPECT_GT(nearBall, 12);

    // Beyond the distance the ball is a cube, and its cube shares the plain one's call.
    Find("Eye").GetTransform().SetPosition({0, 0, -6});
    // From z = -6 the ball at z = 5 is 11 away, past its limit of 10. From -4.9 below it is 9.9
    // away.
    const DrawStats far = Graphics::Get().DrawNow();
    EXPECT_EQ(std::pair(far.drawCalls, far.triangles), std::pair(1, 24));

    // Just inside it, the sphere again.
    Find("Eye").GetTransform().SetPosition({0, 0, -4.9f});
    EXPECT_EQ(triangles(), nearBall + 12);
}

class DrawingTest : public PictureTest {
protected:
    // The camera gets a scene of its own, so it is still there when a test loads its objects. The
    // screen size fixes the pixel numbers that some tests count on.
    DrawingTest() {
        Graphics::Get().SetScreenSize({320, 180});
        Load(kEye, "Eye");
    }
};

TEST_F(DrawingTest, RightIsRightUpIsUpAndBacksAreHidden) {
    Texture marked(2, 2);
    // The first four bytes are one pixel, the top left one; the other three stay black.
    std::ranges::fill(marked.EditPixels().first(4), 255);
    ASSERT_TRUE(marked.SavePng(folder / "content/images/top_left.png"));
    Load(R"(
- {name: Right, position: [3, 0, 5], components: {MeshRenderer: {mesh: Quad, material: materials/unlit, tint: [1, 0, 0]}}}
- {name: Up, position: [0, 2, 5], scale: [-1, 1, 1], components: {MeshRenderer: {mesh: Quad, material: materials/unlit}}}
- {name: Away, position: [-3, 0, 5], rotation: [0, 180, 0], components: {MeshRenderer: {mesh: Quad, material: materials/unlit}}}
- {name: Image, position: [0, 0, 5], scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: images/top_left}}}}
)");
    Shoot();
    // These two probes are fixed places in the picture. A world point would go through the
    // camera's own projection, where a flip could cancel out one in the drawing.
    EXPECT_THAT(At(0.79f, 0.5f), IsColor(1, 0, 0));
    // The scale of -1 turns the corners' order around, yet the quad must still count as seen from
    // the front.
    EXPECT_THAT(At(0.5f, 0.15f), IsColor(1, 1, 1));
    // Turned by 180 degrees, the quad shows its back, so the background is seen.
    EXPECT_THAT(At({-3, 0, 5}), IsColor(0, 0, 0));
    // The image spans -1 to 1, so this is the middle of its top left pixel, and the next probe
    // that of the one below.
    EXPECT_THAT(At({-0.5f, 0.5f, 5}), IsColor(1, 1, 1, 0.1f));
    EXPECT_THAT(At({-0.5f, -0.5f, 5}), IsColor(0, 0, 0, 0.1f));
}

TEST_F(DrawingTest, SunAmbientEmissionAndFogAddUp) {
    Load(R"(
- name: Weather
  components:
    SceneEnvironment: {sunRotation: [0, 0, 0], sunColor: [0.5, 0, 0], ambientMode: Flat, ambientLight: [0, 0.25, 0],
                       fogColor: [0, 0, 1], fogStart: 10, fogEnd: 30}
- {name: Near, position: [-2, 0, 5], scale: [1, 1, 0], components: {MeshRenderer: {mesh: Quad}}}
- {name: Far, position: [0, 0, 20], scale: 4, components: {MeshRenderer: {mesh: Quad}}}
)");
    PropertyBlock glow;
    glow.SetColor(kEmissionColorProperty, {0.0f, 0.5f, 0.0f});
    Get<Renderer>("Near").SetPropertyBlock(glow);
    Shoot();
    // Red is the sun's 0.5, green the ambient 0.25 plus the glow's 0.5. At a depth of 5 the fog
    // has not begun, and the scale of zero along z must not spoil the normal.
    EXPECT_THAT(At({-2, 0, 5}), IsColor(0.5f, 0.75f, 0));
    // A depth of 20 is halfway from 10 to 30, so half of (0.5, 0.25, 0) is mixed with half of the
    // blue fog.
    EXPECT_THAT(At({0, 0, 20}), IsColor(0.25f, 0.125f, 0.5f));

    Environment::Get().fogDensity = 0.1f;
    // The second number is the share of the object's own colour that gets through. Density times
    // depth is 0.1 * 20 = 2, which gives exp(-2) = 0.135 and, squared, exp(-4) = 0.018.
    for (const auto& [mode, clear] : {std::pair{FogMode::Exponential, 0.135f}, {FogMode::ExponentialSquared, 0.018f}}) {
        Environment::Get().fogMode = mode;
        Shoot();
        EXPECT_THAT(At({0, 0, 20}), IsColor(0.5f * clear, 0.25f * clear, 1.0f - clear));
    }

    Environment::Get().fog = false;
    Shoot();
    EXPECT_THAT(At({0, 0, 20}), IsColor(0.5f, 0.25f, 0));
}

TEST_F(DrawingTest, OverlaysGlassAndTheFadeBlendInThatOrder) {
    Load(R"(
- {name: Fade, position: [0, 0, 9], scale: 0.01, active: false, components: {MeshRenderer: {mesh: Quad, material: materials/fade}}}
- {name: Near, position: [0, 0, 3], components: {MeshRenderer: {mesh: Quad, material: materials/unlit-transparent, tint: [0, 0, 1, 0.5]}}}
- {name: Far, position: [0, 0, 4], components: {MeshRenderer: {mesh: Quad, material: materials/unlit-transparent, tint: [0, 1, 0, 0.5]}}}
- name: Wall
  position: [0, 0, 5]
  components:
    MeshRenderer: {mesh: Quad, material: [{shader: Unlit, _Color: black}, {shader: UnlitTransparent, _Color: [1, 0, 0]}]}
)");
    Shoot();
    // The wall's second material paints red over its black first one. Green at one half makes that
    // (0.5, 0.5, 0), and blue at one half (0.25, 0.25, 0.5). Near comes before Far in the scene,
    // so depth must decide the order.
    EXPECT_THAT(At(0.5f, 0.5f), IsColor(0.25f, 0.25f, 0.5f));

    Find("Fade").SetActive(true);
    Get<Renderer>("Fade").OwnMaterial()->SetColor(kWhite.WithAlpha(0.5f));
    Shoot();
    // Half white over the last result: 0.25 becomes 0.625 and 0.5 becomes 0.75. The fade stands
    // behind all the others and must still cover them.
    EXPECT_THAT(At(0.5f, 0.5f), IsColor(0.625f, 0.625f, 0.75f));
    // The quad is tiny in the world, but this material fills the picture to its corners.
    EXPECT_THAT(At(0.0f, 0.0f), IsColor(0.5f, 0.5f, 0.5f));
    // The colour was set on the renderer's own copy, so the shared asset must keep its alpha of
    // zero.
    EXPECT_EQ(Resources::Load<Material>("materials/fade")->GetColor().a, 0.0f);
}

TEST_F(DrawingTest, ASkinFollowsItsBonesFarFromTheBindPose) {
    WriteContent("models/banner.gltf", banner::kDocument);
    WriteContent("models/banner.bin", banner::kBuffer);
    // The cloth's own place is behind the eye, so it shows up only if both the drawing and the
    // test for being in view go by the bones. The half turn brings the banner's front, which faces
    // +z, towards the eye.
    Load(R"(
- {name: Cloth, position: [0, 0, -90], components: {SkinnedMeshRenderer: {mesh: models/banner, material: materials/unlit, bones: [Root, Tip]}}}
- {name: Root, position: [0, -1, 5], rotation: [0, 180, 0], children: [{name: Tip, position: [-3, 2, 0]}]}
)");
    Shoot();
    // The foot spans x = 0 to 1 at y = -1, and Tip at (3, 1, 5) pulls the top to x = 2 to 3. At a
    // tenth of the height the cloth runs from 0.2 to 1.2, at nine tenths from 1.8 to 2.8.
    EXPECT_THAT(At({0.7f, -0.8f, 5}), IsColor(1, 0.5f, 0));
    EXPECT_THAT(At({2.3f, 0.8f, 5}), IsColor(1, 0.5f, 0));
    // The cloth would be here if its top had stayed straight above its foot.
    EXPECT_THAT(At({0.5f, 0.8f, 5}), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, ALineFollowsItsObjectEvenWherePointsCoincide) {
    // The quarter turn points the object's z along the world's x, so the line runs from x = -2 to
    // 2. The doubled points make pieces without length, which have no direction to build a ribbon
    // from.
    Load(R"(
- name: Laser
  position: [-2, 0, 5]
  rotation: [0, 90, 0]
  components:
    LineRenderer: {points: [[0, 0, 0], [0, 0, 0], [0, 0, 4], [0, 0, 4]], width: 0.4, material: materials/unlit}
)");
    Shoot();
    // A width of 0.4 reaches 0.2 to each side, so 0.1 is inside and 0.3 outside. At 0.8 it reaches
    // 0.4, and 0.3 is inside.
    EXPECT_THAT(At({1.5f, 0.1f, 5}), IsColor(1, 1, 1));
    EXPECT_THAT(At({1.5f, 0.3f, 5}), IsColor(0, 0, 0));

    Get<LineRenderer>("Laser").SetWidth(0.8f);
    Shoot();
    EXPECT_THAT(At({1.5f, 0.3f, 5}), IsColor(1, 1, 1));
}

TEST_F(DrawingTest, ACameraRenderedWithinAnothersTurnFillsATextureUpright) {
    // The spy's camera is disabled and draws just when it is told to. Relative to it the secret
    // lies up and to the right, so a flip either way would move the white part on the monitor.
    Load(R"(
- {name: Spy, position: [100, 0, 0], components: {Camera: {enabled: false, background: Color, backgroundColor: [0, 0, 1]}}}
- {name: Secret, position: [102, 2, 5], scale: 3, components: {MeshRenderer: {mesh: Quad, material: materials/unlit}}}
- {name: Monitor, position: [0, 0, 5], scale: 4, components: {MeshRenderer: {mesh: Quad, material: materials/unlit}}}
)");
    const auto seen = std::make_shared<RenderTexture>(64, 64, 16, 4);
    const auto copy = std::make_shared<RenderTexture>(32, 32, 0);
    Get<Camera>("Spy").SetTarget(seen);
    Get<Renderer>("Monitor").OwnMaterial()->SetTexture(kMainTextureProperty, copy);
    // This runs while the main camera is being drawn, so the inner rendering must leave the outer
    // one's state as it was.
    Get<Renderer>("Monitor").OnWillRender.Add([&] {
        Get<Camera>("Spy").Render();
        Graphics::Get().Blit(*seen, *copy);
    });
    Shoot();
    EXPECT_THAT(At({1, 1, 5}), IsColor(1, 1, 1));
    EXPECT_THAT(At({1, -1, 5}), IsColor(0, 0, 1));
    EXPECT_THAT(At({-1, 1, 5}), IsColor(0, 0, 1));
}

TEST_F(DrawingTest, WithNoCameraOnlyThisFramesScreenImagesShow) {
    Find("Eye").SetActive(false);
    Graphics::Get().DrawOnScreen(Texture::White(), ComposeMatrix(kZero, kIdentity, {160, 90, 1}), {1, 0, 0});
    Shoot();
    // The image covers 160 by 90 pixels from the top left. This probe is pixel (128, 72), and the
    // next is (128, 108), below its edge.
    EXPECT_THAT(At(0.4f, 0.4f), IsColor(1, 0, 0));
    EXPECT_THAT(At(0.4f, 0.6f), IsColor(0, 0, 0));

    // An image asked for on the screen lasts for one frame.
    Step();
    Shoot();
    EXPECT_THAT(At(0.4f, 0.4f), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, TheDevelopersLinesShowInTheirColoursForOneFrameInOneDraw) {
    Graphics::Get().DrawLine({-2, 0, 5}, {2, 0, 5}, {1, 0, 0}, 0.2f);
    Graphics::Get().DrawLine({0, -1, 5}, {0, -1, 9}, {0, 1, 0}, 0.2f);  // seen end on: still a ribbon
    Shoot();
    EXPECT_THAT(At({1.5f, 0, 5}), IsColor(1, 0, 0));
    EXPECT_THAT(At({1.5f, 0.3f, 5}), IsColor(0, 0, 0));
    EXPECT_THAT(At({0, -1, 6}), IsColor(0, 1, 0));
    // Both lines share a call although their colours differ, and the scene holds nothing else to
    // draw.
    EXPECT_EQ(Graphics::Get().Stats().drawCalls, 1);

    Step();
    Shoot();
    EXPECT_THAT(At({1.5f, 0, 5}), IsColor(0, 0, 0));
    EXPECT_EQ(Graphics::Get().Stats().drawCalls, 0);
}

TEST_F(DrawingTest, EveryShippedMaterialDrawsSomething) {
    Load("[{name: Sample, position: [0, 0, 2], components: {MeshRenderer: {mesh: Quad}}}]");
    Renderer& sample = Get<Renderer>("Sample");
    // Going through the folder covers a new material without a change here. The message names the
    // one that draws nothing.
    for (const auto& file : std::filesystem::directory_iterator(settings.contentFolders[2] / "materials")) {
        sample.SetSharedMaterial(Resources::Load<Material>("materials/" + file.path().stem().string()));
        // A material may be invisible by its own colour, as the fade is with its alpha of zero.
        sample.OwnMaterial()->SetColor(kWhite);
        Shoot();
        const Color center = At(0.5f, 0.5f);
        EXPECT_GT(center.r + center.g + center.b, 0.0f) << file.path();
    }
}

}  // namespace
