/*
 * Searches a loaded scene for objects and components, sets a field by its name and matches tags
 * made of several parts. The fixture's scene has twin names, repeated components and inactive
 * objects, because those are the points on which the searches differ.
 */
#include "foundation/behaviours/Markers.h"
#include "foundation/diagnostics/GraphInspector.h"
#include "foundation/utility/GameObjectUtility.h"
#include "foundation/utility/ObjectExtensions.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension;
using namespace Tuvesk::Vuvorire::Utility;

namespace {

class SceneSearchTest : public FoundationTest {
protected:
    SceneSearchTest() {
        Load(R"(
- name: Props
  components: {CombineMesh: , CombineMesh#2: , GraphInspector: }
  children: [{name: Rock}, {name: Rock}, {name: Lamp, active: false, components: {CombineMesh: }}]
- {name: Hidden, active: false, components: {CombineMesh: }}
)",
             "Stage1");
    }
};

TEST_F(SceneSearchTest, APathHoldsTheSceneAndEverySiblingIndex) {
    // The index follows the name without a separator: Lamp is the third child, hence Lamp2.
    // Without it the two Rocks would share one path.
    EXPECT_EQ(GameObjectUtility::GetHierarchyPath(Find("Lamp")), "/Stage1/Props0/Lamp2");
}

TEST_F(SceneSearchTest, SearchesDifferOnInactiveObjectsAndRepeatedComponents) {
    // Four CombineMesh exist: two on Props, one on Lamp, one on Hidden. A count of 3 is one per
    // object with the inactive ones included; a count of 2 fits the pair on Props, the only active
    // holder.
    EXPECT_EQ(GameObjectUtility::FindAllObjectsOfType<CombineMesh>().size(), 3u);
    EXPECT_EQ(GameObjectUtility::FindAllObjectsOfType(ClassOf<CombineMesh>()).size(), 3u);
    EXPECT_EQ(EditorUtility::FindAllObjects<CombineMesh>("Stage1").size(), 2u);
    EXPECT_FALSE(ComponentExtensions::FindDeep(Get<CombineMesh>("Props"), "Lamp", false));
    EXPECT_TRUE(ComponentExtensions::FindDeep(Get<CombineMesh>("Props"), "Lamp", true));
}

TEST_F(SceneSearchTest, AFieldIsSetByName) {
    EditorUtility::ChangeComponentField("Props", "GraphInspector", "Title", "Force");
    EXPECT_EQ(Get<TembrikLibrary::GraphInspector>("Props").Title(), "Force");
    EXPECT_THROW(EditorUtility::ChangeComponentField("Props", "GraphInspector", "Nope", ""), std::invalid_argument);
}

TEST(MultiTagTest, MatchesWholePartsOnly) {
    EXPECT_TRUE(MultiTag::HasTag("One/Two/Three", "Two"));
    EXPECT_TRUE(MultiTag::HasTag("One/Two", "One/Two"));
    // A plain substring search would accept this one.
    EXPECT_FALSE(MultiTag::HasTag("One/Two", "Tw"));
}

}  // namespace
