/*
 * Checks that a gimmick's completion reaches its stored flag, and that the flag in turn puts the
 * objects of a later scene into their solved state. The fixture enters a stage first, then each
 * test loads a small scene written in YAML. The flag model and the save counter live outside the
 * scene, so a test can set the flag before loading or compare the counter before and after. The
 * last test covers the animator commands that the resolvers also use.
 */
#include "core/progress/ProgressModels.h"
#include "core/save/AutoSaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/resolving/GimmickResolveSwitcher.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using QZ::Gimmick::AnimLauncher;
using QZ::Gimmick::Resolver::GimmickResolveSwitcher;

namespace {

class ResolvingTest : public GameTest {
protected:
    ResolvingTest() { EnterStage(); }

    // Fetches the model by key at each call, so a test may set it before any scene is loaded. The
    // key is the one that the scenes below give to the solved gimmick.
    static auto Flag() { return ModelAllocator::UnsafeGetOrModel<GimmickDataModel>("ST02_GM05"); }
    // Counts requests since some earlier point, so tests compare it with a value taken beforehand
    // and not with zero.
    static int Saves() { return AutoSaveManager::Instance()->RequestCount(); }
};

TEST_F(ResolvingTest, TheFlagFollowsCompletionAndIsSavedUnlessItsTypeSaysNot) {
    Load(R"(
- name: Puzzle
  components:
    GimmickResolveSwitcher: {_gimmickKey: ST02_GM05}
    GimmickKeyEventReceiver: {_checkEventId: DOOR_OPEN, _checkIndexList: [0]}
)");
    Step();
    const int before = Saves();
    // Sends true and then false because completion can be taken back: the flag has to follow both
    // ways, and each of the two events asks for one save, hence before + 2.
    for (const bool flag : {true, false}) {
        Bus().SendGimmickResult(GimmickEventKey::DOOR_OPEN, 0, flag);
        EXPECT_EQ(Flag()->HasResolved, flag);
    }
    EXPECT_EQ(Saves(), before + 2);

    // From here the model itself opts out of saving. HasResolved must still change in memory while
    // the count stays at before + 2.
    Flag()->GimmickFlagSaveType = GimmickFlagSaveType::NoSave;
    Get<GimmickResolveSwitcher>("Puzzle").ResolveGimmick(true);
    EXPECT_TRUE(Flag()->HasResolved);
    EXPECT_EQ(Saves(), before + 2);
}

TEST_F(ResolvingTest, SolvedPuzzlesAreRestoredEvenWhereInactiveAndStaySo) {
    // Set before loading, since the resolvers act on what the flag says when the stage becomes
    // ready.
    Flag()->HasResolved = true;
    Load(R"(
- {name: Manager, components: {GimmickResolverManager: }}
- {name: Unsolved, components: {GimmickIdentity: {_gimmickFlagKey: ST02_GM06}, GimmickHideResolver: }}
- {name: Flag, active: false}
- name: Solved
  active: false
  components:
    GimmickIdentity: {_gimmickFlagKey: ST02_GM05}
    GimmickActionResolver: {OnResolved: Flag:SetActive(true)}
  children:
    - {name: Rubble, components: {GimmickHideResolver: }}
    - name: Dial
      position: [1, 2, 3]
      components:
        GimmickTransformResolver: {_resolveRotation: true, _rotation: [0, 90, 0]}
        GimmickHideComponentResolver: {_targetComponents: ["Dial:BoxCollider"]}
        BoxCollider:
    - name: Bridge
      components:
        Animator: {graph: {parameters: {Down: false}, states: {Up: , Fall: {tracks: {.: {y: [0, -4]}}}}}}
        GimmickAnimationResolver:
          _targetAnimator: .
          _animatorStateList: [Up, Fall]
          AnimationState: 1
          _animInfo: {ParamType: Bool, ParamName: Down, BoolValue: true}
)");
    MakeStageReady();
    // Its identity names ST02_GM06, which nothing here has resolved, so its hide resolver must
    // leave it alone.
    EXPECT_TRUE(Find("Unsolved").IsActive());
    // Solved starts inactive, yet its OnResolved action has already switched this object on:
    // restoring doesn't wait for activation.
    EXPECT_TRUE(Find("Flag").IsActive());
    EXPECT_THAT(TransformOf("Dial").Rotation(), IsTurnedLike(Euler(0, 90, 0)));
    // Just _resolveRotation is set, so the position from the scene must survive the turn to 90
    // degrees.
    EXPECT_THAT(TransformOf("Dial").Position(), IsNear({1, 2, 3}));
    EXPECT_FALSE(Get<BoxCollider>("Dial").IsEnabled());

    // Rubble is switched on by hand in each round, so finding it inactive after the step shows
    // that it was hidden anew and not merely left over from the first time.
    for (int visit = 0; visit < 2; ++visit) {
        Find("Solved").SetActive(true);
        Find("Rubble").SetActive(true);
        Step();
        EXPECT_FALSE(Find("Rubble").IsActive());
        // AnimationState 1 picks Fall from [Up, Fall], counting from 0. Its track runs from 0 to
        // -4, and being at -4 after a single step means the pose is put at the end of the clip and
        // not played through.
        EXPECT_THAT(TransformOf("Bridge").Position(), IsNear({0, -4, 0}));
        EXPECT_TRUE(Get<Animator>("Bridge").GetBool("Down"));
        Find("Solved").SetActive(false);
    }
}

TEST_F(ResolvingTest, AnimatorCommandsReadTheirNumbersAndReportBadOnes) {
    Load(R"(
- name: Mill
  components:
    Animator: {graph: {parameters: {Speed: 1, Gear: 1, Wind: 1}, states: {Idle: }}}
    AnimLauncher: {_animInfo: {ParamType: Float, ParamName: Speed, Value: 0.5}}
    AnimLauncher#2: {_animInfo: {ParamType: Int, ParamName: Gear, Value: 3}}
    AnimLauncher#3: {_animInfo: {ParamType: Int, ParamName: Wind, Value: 2.5}}
)");
    for (const auto& launcher : Find("Mill").GetComponents<AnimLauncher>()) launcher->Launch();
    EXPECT_EQ(Get<Animator>("Mill").GetFloat("Speed"), 0.5f);
    EXPECT_EQ(Get<Animator>("Mill").GetInteger("Gear"), 3);
    // 2.5 is no whole number, so the Int command leaves Wind at its default of 1. The one error
    // reported must quote the bad value; Speed and Gear must add none.
    EXPECT_EQ(Get<Animator>("Mill").GetInteger("Wind"), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("2.5")));
}

}  // namespace
