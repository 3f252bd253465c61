#include "keys/Register.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using PhysicsLayersTest = WorldTest;

// The engine passes over names that it does not know, so a misspelling would otherwise go unnoticed.
TEST_F(PhysicsLayersTest, TheLayerRulesNameOnlyTheGamesLayers) {
    RegisterKeys(registry);
    const Asset<Node> file = Resources::Load<Node>("settings/physics");
    for (const char* section : {"meetsOnly", "ignores"}) {
        for (const Node& rule : file->Require(section).Entries()) {
            EXPECT_TRUE(registry.FindLayer(rule.Key())) << rule.Key();
            for (const Node& name : rule.Items()) EXPECT_TRUE(registry.FindLayer(name.Text())) << name.Text();
        }
    }
}

}  // namespace
