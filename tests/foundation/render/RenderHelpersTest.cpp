/*
 * Lets components animate shader properties and reads the results from each renderer's property
 * block, not from its material. It covers fades with their end events, scrolling and dissolving,
 * and effect objects that share a helper camera. Fades run over time, so the checks are placed
 * during and after them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "foundation/render/MaterialPropertyController.h"
#include "foundation/render/UVScroll.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace TembrikLibrary;
using testing::ElementsAre;

namespace {

class RenderHelpersTest : public FoundationTest {
protected:
    const PropertyBlock& BlockOf(std::string_view path) { return Get<Renderer>(path).GetPropertyBlock(); }
};

TEST_F(RenderHelpersTest, PropertiesFadeOnEveryRendererAndReportTheirEnd) {
    Load(R"(
- name: Dot
  components:
    MeshRenderer: {material: {_Color: [1, 0, 0]}}
    MaterialPropertyController: {_renderer: ., _renderers: [Ring], _propertyType: Color, _propertyName: _Color}
- {name: Ring, components: {MeshRenderer: }}
- name: Ice
  components:
    MeshRenderer: {material: {_Float0: 0.5}}
    MaterialPropertyController: {_renderer: ., _fadeOutEventHandler: 'Ice:SetActive(false)'}
)");
    Step();
    auto& dot = Get<MaterialPropertyController>("Dot");
    dot.OnCompleteEventAdd(&dot, [this](bool isFadeIn) { notes.push_back(isFadeIn ? "in" : "out"); });
    dot.FadeOut();
    Get<MaterialPropertyController>("Ice").FadeOutValue();
    StepSeconds(0.25f);
    EXPECT_NEAR(BlockOf("Ring").GetColor(kColorProperty).a, 0.75f, 0.02f);
    EXPECT_NEAR(BlockOf("Ice").GetFloat(PropertyId("_Float0")), 0.75f, 0.02f);
    // Brings the total to 1.25 s, past the end of the fade, so "out" is noted before the fade in
    // begins.
    StepSeconds(1.0f);
    dot.FadeIn();
    StepSeconds(1.1f);
    // Ring has no colour of its own; the red comes from the material of Dot, the controller's main
    // renderer.
    EXPECT_EQ(BlockOf("Ring").GetColor(kColorProperty), (Color{1, 0, 0, 1}));
    EXPECT_THAT(notes, ElementsAre("out", "in"));
    EXPECT_FALSE(Find("Ice").IsActive());
}

TEST_F(RenderHelpersTest, ScrollingAndDissolvingWrapAround) {
    Load(R"(
- name: Stream
  components:
    MeshRenderer:
    UVScroll: {_renderer: ., _params: [{PropertyName: _MainTex_ST, TilingX: 2, ScrollSpeedX: 1, ScrollSpeedY: -0.2}]}
- {name: Ghost, components: {MeshRenderer: , Dissolve: {_renderer: .}}}
)");
    StepSeconds(1.25f);
    const Vec4 scrolled = BlockOf("Stream").GetVector(PropertyId("_MainTex_ST"));
    // After 1.25 s the x offset is 1.25 - 1 = 0.25, and y is -0.25, which wraps up to 0.75. Tiling
    // is in x and the offsets are in z and w.
    EXPECT_THAT(Vec3(scrolled.x, scrolled.z, scrolled.w), IsNear({2.0f, 0.25f, 0.75f}));
    EXPECT_NEAR(BlockOf("Ghost").GetFloat(PropertyId("_Cutoff")), 0.25f, 1e-3f);
}

TEST_F(RenderHelpersTest, EffectObjectsShareOnePictureAFrame) {
    WriteContent("lens.yaml", R"(
name: Lens
components:
  MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: }}
  Distortion: {layerId: 4, cullingMask: 31, width: 64, height: 64}
)");
    Load("[{name: Eye, components: {Camera: }}, {template: lens, at: [[0, 0, 5], [1, 0, 5]]}]");
    Step();
    Graphics::Get().DrawNow();
    // Eye and one helper: two lenses with equal settings don't get a camera each.
    ASSERT_EQ(FindComponents<Camera>().size(), 2u);
    Camera& helper = *FindComponents<Camera>().back();
    // The template leaves the texture empty, so what is found here was supplied by the effect.
    EXPECT_TRUE(FindComponent<Renderer>()->SharedMaterial()->GetTexture(kMainTextureProperty));

    // Added after the first picture, so it counts the second frame alone: one render serves both
    // lenses.
    helper.OnPostRender.Add(Note("render"));
    Step();
    Graphics::Get().DrawNow();
    EXPECT_THAT(notes, ElementsAre("render"));

    FindComponent<Renderer>()->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(FindComponents<Camera>().size(), 1u);
}

}  // namespace
