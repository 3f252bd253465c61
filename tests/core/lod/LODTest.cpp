/*
 * Checks which objects are switched on as the player moves about. Single objects react to two
 * nested volumes around the player, while groups react to arrival at a move point. Active() joins
 * the names of the active objects into one string, so an object wrongly left on fails a test just
 * as a missing one does.
 */
#include "core/interaction/IMovePointHandler.h"
#include "core/lod/BatchLOD.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "engine/animation/Animator.h"
#include "snake/travel/MoveInteraction.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using QZ::Action::MoveInteraction;
using QZ::Action::Events::IMovePointHandler;

namespace {

class LODTest : public GameTest {
protected:
    /// Those of the objects that are active, run together.
    std::string Active(std::initializer_list<const char*> names) {
        std::string active;
        for (const char* name : names) active += Find(name).IsActive() ? name : "";
        return active;
    }
    // Stands in for a real journey by calling the handlers directly. Every handler gets
    // OnWillArrive before the first gets OnDidArrive, so no handler sees the end of an arrival
    // that another has not yet seen begin.
    void ArriveAt(std::string_view name) {
        const auto handlers = Find(name).GetComponents<IMovePointHandler>();
        for (const auto& handler : handlers) handler->OnWillArrive(Get<MoveInteraction>(name), nullptr);
        for (const auto& handler : handlers) handler->OnDidArrive(Get<MoveInteraction>(name), nullptr);
    }
};

class SimpleLODTest : public LODTest {
protected:
    SimpleLODTest() {
        // SimpleLOD is given no fields and its parent has a number in its name that the children
        // lack, so the two versions must be found regardless. With the tree's radius of 1, the
        // inner volume touches it up to a distance of 11 and the outer one up to 31.
        Load(R"(
- name: Tree (3)
  components: {SphereCollider: {radius: 1}, SimpleLOD: }
  children: [{name: Tree_High}, {name: Tree_Low, components: {Animator: {graph: {states: {Idle: , Sway: {length: 10}}}}}}]
- name: Rig
  position: [100, 0, 0]
  components: {Body: {isKinematic: true}}
  children:
    - {name: Inner, tag: PlayerLOD_Inside, layer: LOD, components: {SphereCollider: {radius: 10, isTrigger: true}}}
    - {name: Outer, tag: PlayerLOD_Outside, layer: LOD, components: {SphereCollider: {radius: 30, isTrigger: true}}})");
        MakeStageReady();
    }

    void StandAt(float distance) {
        TransformOf("Rig").SetPosition({distance, 0, 0});
        // A few frames give the physics time to report the volumes entered and left.
        Step(3);
    }
};

TEST_F(SimpleLODTest, AnObjectShowsTheVersionForThePlayersDistance) {
    using Visit = std::pair<float, const char*>;
    // At 20 only the outer volume touches the tree, and at 5 both do. The visits go through the
    // distances in turn and also jump straight from 100 to 5 and back, so both volumes change at
    // once.
    for (const auto& [distance, shown] : {Visit{100, ""},
                                          {20, "Tree_Low"},
                                          {5, "Tree_High"},
                                          {20, "Tree_Low"},
                                          {100, ""},
                                          {5, "Tree_High"},
                                          {100, ""}}) {
        StandAt(distance);
        EXPECT_EQ(Active({"Tree_High", "Tree_Low"}), shown) << distance;
    }
}

TEST_F(SimpleLODTest, AVersionKeepsItsAnimationThroughAJumpOutOfBothVolumes) {
    Animator& animator = Get<Animator>("Tree_Low");
    StandAt(20);
    animator.Play("Sway");
    StepSeconds(5.0f);

    // Tree_Low is off at 5 and at 100, so its state must outlast being switched off. It had played
    // 5 of 10 seconds, and the few frames back at 20 stay within the tolerance around 0.5.
    for (const float distance : {5.0f, 100.0f, 20.0f}) StandAt(distance);

    EXPECT_TRUE(animator.CurrentState().IsName("Sway"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.02f);
}

TEST_F(LODTest, ArrivingWakesThatPointsGroupAloneEvenWhenRowsShareIt) {
    Load(R"(
- {name: A, components: {MoveInteraction: , SphereCollider: }}
- {name: B, components: {MoveInteraction: , SphereCollider: }}
- {name: C, components: {MoveInteraction: , SphereCollider: }}
- {name: Beach}
- {name: Cave}
- name: Groups
  components:
    BatchLODManager:
      _batchLODList:
        - {MoveInteraction: A, BatchLODParentObject: Beach, EnableActiveFromTheFirst: true}
        - {MoveInteraction: B, BatchLODParentObject: Beach}
        - {MoveInteraction: C, BatchLODParentObject: Cave})");
    MakeStageReady();
    Step(2);
    EXPECT_EQ(Active({"Beach", "Cave"}), "Beach");
    // A and B share Beach, so arriving at one must not let the other's row switch the group off.
    // Going to C and back to B shows that the groups do change over.
    for (const auto& [point, group] : {std::pair("B", "Beach"), {"A", "Beach"}, {"C", "Cave"}, {"B", "Beach"}}) {
        ArriveAt(point);
        EXPECT_EQ(Active({"Beach", "Cave"}), group) << point;
    }
    // The stored path is built from the point last reached, B, and not from its group Beach.
    EXPECT_EQ(ModelAllocator::GetOrCreateModel<UserDataModel>()->LastBatchLODObjectPath, "/Test/B1");
    EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), 5);

    // Beach and Cave were loaded as bare objects, so this component was added at run time. Calling
    // it directly switches groups without any arrival.
    Get<BatchLODParent>("Cave").UpdateLOD();
    EXPECT_EQ(Active({"Beach", "Cave"}), "Cave");
}

}  // namespace
