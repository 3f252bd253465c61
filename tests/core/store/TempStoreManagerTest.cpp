/*
 * Checks that objects get their stored state back when a scene is reloaded, through a small
 * component that stores a position. Reload goes through SceneController, which takes the store
 * along; the test then compares the heights of four objects with what should have been kept.
 */
#include "core/store/TempStoreManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

class PositionStore : public TempStoreBase {
    TempStoreData GetStoreData() override {
        TempStoreData data;
        data.Position = Target().Position();
        return data;
    }
    // Position must hold a value here; GetStoreData always fills it in.
    void Restore(const TempStoreData& data) override { Target().SetPosition(*data.Position); }
};

class TempStoreTest : public GameTest {
protected:
    TempStoreTest() {
        // The component has to be registered before a scene that names it is loaded.
        registry.Add<PositionStore>();
        WriteContent("scenes/Yard.yaml", R"(
- {name: Gone, components: {PositionStore: {_alwaysStore: true}}}
- {name: Marked, components: {PositionStore: }}
- {name: Unmarked, components: {PositionStore: }}
- {name: Always}
- {name: Asleep, active: false, components: {PositionStore: {_storeTarget: Always, _alwaysStore: true}}})");
        Reload();
    }

    void Reload() {
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene("Yard");
        Step();
    }
    std::vector<float> Heights() {
        std::vector<float> heights;
        for (const char* name : {"Marked", "Unmarked", "Always", "Asleep"})
            heights.push_back(TransformOf(name).Position().y);
        return heights;
    }
};

TEST_F(TempStoreTest, MarkedObjectsKeepTheirStateThroughReloadsUntilTheStoreIsCleared) {
    // Raises three objects to a height of 1, so a 1 after a reload means restored and a 0 means
    // the scene's own value.
    for (const char* name : {"Marked", "Unmarked", "Always"}) TransformOf(name).SetPosition(kUp);
    Get<PositionStore>("Marked").MarkStore();
    Find("Gone").Destroy();  // which shifts the others in the hierarchy
    Step();

    for (int reload = 0; reload < 2; ++reload) {
        Reload();
        // Marked was marked once, and that lasts through both reloads. Always is kept by the
        // component on Asleep, which works although that object is inactive.
        EXPECT_THAT(Heights(), testing::ElementsAre(1, 0, 1, 0));
    }

    TempStoreManager::Instance()->Clear();
    // Loads the scene directly instead of through ChangeScene as Reload does, with the store
    // already empty, so everything returns to 0.
    Scenes::Get().Load("Yard");
    Step();
    EXPECT_THAT(Heights(), testing::Each(0));
}

}  // namespace
