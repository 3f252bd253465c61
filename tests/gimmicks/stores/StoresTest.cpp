/*
 * Checks that objects keep their changed state when their scene is loaded again. A test enters a
 * scene called Shed, changes its objects, marks their stores unless they always store, then
 * reloads and looks at the fresh objects. What was stored has to outlive the scene, so it is
 * carried from one load to the next until a scene with a TempStoreReseter clears it.
 */
#include "core/progress/UserDataModel.h"
#include "gimmicks/stores/Stores.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

class StoresTest : public GameTest {
protected:
    // Writes the scene file first, because Reload finds the scene by its name. Later calls to
    // Reload read the same content, so any difference afterwards comes from the stores.
    void Enter(std::string_view objects) {
        WriteContent("scenes/Shed.yaml", objects);
        Reload();
    }
    /// Ends in the frame in which the scene has come in.
    void Reload(std::string_view scene = "Shed") {
        // The change is asked for here and takes effect in the step that follows. That step counts
        // as the scene's first frame, on which the seventh-frame test relies.
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(std::string(scene));
        Step();
    }
};

TEST_F(StoresTest, MarkedStatesComeBackAtEveryLaterLoadUntilAFreshStart) {
    Enter(R"(
- {name: Lever, components: {StoreTransformLauncher: {_tempStores: [Moved, Lamp, Bridge]}}}
- {name: Moved, components: {StoreTransform: }}
- {name: Unmarked, components: {StoreTransform: }}
- {name: Lamp, components: {StoreActive: }}
- name: Bridge
  components:
    Animator: {graph: {states: {Up: , Fall: {tracks: {.: {y: [0, -4]}}}}}}
    StoreAnimation: {_targetAnimator: ., _animatorStateList: [Up, Fall], AnimationState: 1}
)");
    // Both objects have a store and both are moved, but the lever lists just Moved; Unmarked is
    // the control that must return to zero.
    for (const char* name : {"Moved", "Unmarked"}) TransformOf(name).SetPosition(kUp);
    Find("Lamp").SetActive(false);
    Get<StoreTransformLauncher>("Lever").Store();
    // The second round reloads without storing again, which shows that restoring doesn't use up
    // the mark.
    for (int visit = 0; visit < 2; ++visit) {
        Reload();
        EXPECT_THAT(TransformOf("Moved").Position(), IsNear(kUp));
        EXPECT_THAT(TransformOf("Unmarked").Position(), IsNear(kZero));
        EXPECT_THAT(TransformOf("Bridge").Position(), IsNear({0, -4, 0}));
        EXPECT_FALSE(Find("Lamp").IsActive());
    }

    const auto user = QZ::System::ModelAllocator::UnsafeGetOrModel<QZ::System::UserDataModel>();
    // Raised by hand so that the check at the end can tell that the fresh start lowers it along
    // with dropping the stores.
    user->NeedsRestorePosition = true;
    WriteContent("scenes/Village.yaml", "- {name: Fresh, components: {TempStoreReseter: }}");
    Reload("Village");
    Reload();
    EXPECT_THAT(TransformOf("Moved").Position(), IsNear(kZero));
    EXPECT_FALSE(user->NeedsRestorePosition);
}

TEST_F(StoresTest, AStoreThatWasNeverCreatedStillRestoresItsOutermostBody) {
    Enter(R"(
- name: Cart
  active: false
  components: {Body: {isKinematic: true}}
  children: [{name: Shaft, position: [0, 0, 2], components: {Body: {isKinematic: true}, BiteStoreTransform: }}]
)");
    TransformOf("Cart").SetPosition({5, 0, 0});
    // Cart is inactive, so its child Shaft never woke and MarkStore has to work without that. The
    // body to keep is Cart, the outermost one: putting it back at 5 carries Shaft along, whose
    // local offset must stay at 2.
    Get<TempStoreBase>("Shaft").MarkStore();
    Reload();
    EXPECT_THAT(TransformOf("Cart").Position(), IsNear({5, 0, 0}));
    EXPECT_THAT(TransformOf("Shaft").LocalPosition(), IsNear({0, 0, 2}));
}

TEST_F(StoresTest, ABodyIsRestoredInTheSeventhFrameAndAShorterVisitLosesNothing) {
    Enter("- {name: Raft, components: {Body: {useGravity: false}, BoxCollider: , StorePhysics: {_alwaysStore: true}}}");
    TransformOf("Raft").SetPosition({5, 0, 0});
    Reload();
    // The first reload stores the raft at 5. This one leaves again after a single frame, before
    // the body was put back, and must not overwrite the 5 with the zero where the raft then stood.
    Reload();
    // The reload ended in frame 1, so five steps lead to frame 6, where the raft is still at the
    // scene's position. The next step is frame 7 and moves it.
    Step(5);
    EXPECT_THAT(TransformOf("Raft").Position(), IsNear(kZero));
    Step();
    EXPECT_THAT(TransformOf("Raft").Position(), IsNear({5, 0, 0}));
}

}  // namespace
