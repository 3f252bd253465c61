/*
 * Loads models, images and materials, sound and damaged, and checks both what comes out and that
 * an error names its source. The banner fixture is written into the content folder before each
 * test, and the damaged models are made from its text. Scenes then show how skinned meshes find
 * their bones by name.
 */
#include "engine/render/GltfFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class MediaTest : public WorldTest {
protected:
    MediaTest() {
        WriteContent("models/banner.gltf", banner::kDocument);
        WriteContent("models/banner.bin", banner::kBuffer);
    }
};

// Gives the side a triangle faces by the order of its corners, as the cross product of two edges.
// `firstIndex` must be the first of the three indices.
Vec3 FrontOf(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](int i) { return mesh.Vertices()[mesh.Indices()[firstIndex + i]].position; };
    return Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
}

TEST_F(MediaTest, AModelIsMirroredIntoOurSpaceWithItsFrontAndColoursKept) {
    const Asset<Mesh> mesh = Resources::Load<Mesh>("models/banner");

    EXPECT_THAT(mesh->GetBounds().min, IsNear({-1, 0, 0}));
    EXPECT_THAT(mesh->GetBounds().max, IsNear({0, 2, 0}));
    // Mirroring x alone would turn the corners' order around and the face away, so the loader has
    // to make up for it.
    EXPECT_THAT(FrontOf(*mesh, 0), IsNear(kForward));
    // The file holds 0.214 in linear light, which is 0.5 on a display.
    EXPECT_NEAR(mesh->Vertices()[0].color.g, 0.5f, 0.01f);
    // Tip is at (1, 2, 0) in the file and at (-1, 2, 0) once mirrored; its inverse bind must bring
    // that point to the origin.
    EXPECT_THAT(Vec3(mesh->Joints()[1].inverseBind * Vec4(-1, 2, 0, 1)), IsNear(kZero));
}

TEST_F(MediaTest, PrimitivesFaceOutward) {
    for (const EnumMember& kind : EnumMembers<Primitive>()) {
        const Mesh& mesh = *Mesh::Of(static_cast<Primitive>(kind.value));
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            // The sign is all that counts: on a round shape a corner's normal leans away from that
            // of its flat triangle.
            ASSERT_GE(Dot(FrontOf(mesh, i), mesh.Vertices()[mesh.Indices()[i]].normal), 0.0f) << kind.name;
        }
    }
}

TEST_F(MediaTest, ADamagedModelIsOneErrorNamingTheFile) {
    const std::pair<std::string_view, std::string_view> kDamages[] = {
        {"{", "<"},
        {R"("count": 4, "type": "VEC3")", R"("count": 400, "type": "VEC3")"},
        {R"("count": 4, "type": "VEC3")", R"("count": 3, "type": "VEC3")"},
        {R"("byteOffset": 256)", R"("byteOffset": 18446744073709551610)"},
        {R"("indices": 5)", R"("indices": 9)"},
        {R"("children": [2])", R"("children": [1])"},
        {R"("joints": [1, 2])", R"("joints": [1])"},
        {R"("mesh": 0,)", ""},
    };
    for (const auto& [sound, damaged] : kDamages) {
        std::string document = banner::kDocument;
        // The first match is replaced. Each sound text must stand in the fixture word for word, or
        // `replace` throws for a position not found.
        WriteContent("models/bad.gltf", document.replace(document.find(sound), sound.size(), damaged));
        EXPECT_THAT([] { Resources::Load<Mesh>("models/bad"); }, ThrowsMessage<ContentError>(HasSubstr("bad.gltf")))
            << damaged;
    }
    WriteContent("models/empty.glb", "");
    EXPECT_THAT([] { Resources::Load<Mesh>("models/empty"); }, ThrowsMessage<ContentError>(HasSubstr("empty.glb")));
}

TEST_F(MediaTest, AnImageSurvivesSavingAndADamagedOneIsNamed) {
    Texture painted(2, 2);
    // Byte 4 is the red of the second pixel. Its alpha stays 0, so the colour must also survive
    // where it is transparent.
    painted.EditPixels()[4] = 255;
    ASSERT_TRUE(painted.SavePng(folder / "content/images/dot.png"));
    EXPECT_EQ(Resources::Load<Texture>("images/dot")->PixelAt(1, 0), Color(1, 0, 0, 0));

    WriteContent("images/torn.png", "\x89PNG\r\n");
    EXPECT_THAT([] { Resources::Load<Texture>("images/torn"); }, ThrowsMessage<ContentError>(HasSubstr("torn.png")));
}

TEST_F(MediaTest, MistakesInAMaterialAreNamed) {
    for (const std::string_view entry : {"shader: Shiny", "Shiny: true", "blend: Shiny", "_MainTex: Shiny"}) {
        const std::string scene =
            fmt::format("[{{name: A, components: {{MeshRenderer: {{material: {{{}}}}}}}}}]", entry);
        EXPECT_THAT([&] { Load(scene); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Test.yaml:1"), HasSubstr("Shiny"))));
    }
}

TEST_F(MediaTest, JointsBindToTheNearestObjectsOfTheirNames) {
    Load(R"(
- name: Stage
  children:
    - {name: Other, children: [{name: Root, children: [{name: Tip}]}]}
    - name: Flag
      children:
        - {name: Cloth, components: {SkinnedMeshRenderer: {mesh: models/banner}}}
        - {name: Root, children: [{name: Tip}]}
- {name: Torn, components: {SkinnedMeshRenderer: {mesh: models/banner}}, children: [{name: Root}]}
)");
    // Another Root and Tip come earlier in the scene, but those beside the cloth are nearer.
    EXPECT_EQ(Get<SkinnedMeshRenderer>("Cloth").Bones()[1], &TransformOf("Flag/Root/Tip"));
    // Torn has a Root but no Tip below it, and must report that rather than take one from
    // elsewhere.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Torn"), HasSubstr("'Tip'"))));
}

}  // namespace
