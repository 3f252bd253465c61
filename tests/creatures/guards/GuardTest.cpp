/*
 * Bites, shocks and startles guards, and follows them from dropping what they hold, through lying
 * down, to their removal. The crates tell at once whether a guard has let go, the animator
 * accessor tells its pose, and the Refs `near`, `mate` and `far` turn false once their guard is
 * destroyed. Some tests bite with the live snake; others call the guard directly to control the
 * timing.
 */
#include "creatures/accessors/MolochAnimatorAccess.h"
#include "creatures/guards/UniqueMolochBehavior.h"
#include "engine/animation/Animator.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Pelmu;

namespace {

class GuardTest : public LiveSnakeTest {
protected:
    /// Two guards 3 apart, each holding a crate, and one far off.
    void BeginWithGuards() {
        // Kinematic bodies keep the crates from falling out of the hands by themselves. The two
        // have different names because the tests look them up by name alone.
        Begin(R"(
- name: Near
  template: templates/creatures/guard
  position: [0, 0, 10]
  rotation: [0, 180, 0]
  overrides:
    Guard: {components: {UniqueMolochBehavior: {_belongingsList: [Hands/Box]}}}
    Hands: {children: [{name: Box, template: templates/items/crate, components: {Body: {isKinematic: true}}}]}
- name: Mate
  template: templates/creatures/guard
  position: [3, 0, 10]
  overrides:
    Guard: {components: {UniqueMolochBehavior: {_belongingsList: [Hands/Crate]}}}
    Hands: {children: [{name: Crate, template: templates/items/crate, components: {Body: {isKinematic: true}}}]}
- {name: Far, template: templates/creatures/guard, position: [-15, 0, 10]}
)");
        near = &Get<UniqueMolochBehavior>("Near/Guard");
        mate = &Get<UniqueMolochBehavior>("Mate/Guard");
        far = &Get<UniqueMolochBehavior>("Far/Guard");
    }

    // A held object hangs under a parent, and dropping it detaches it.
    static bool IsHeld(const Object& belonging) { return belonging.GetTransform().Parent() != nullptr; }
    static QZ::Accessors::UniqueMolochAnimatorAccess& Access(UniqueMolochBehavior& guard) {
        return *guard.GetComponentInChildren<QZ::Accessors::UniqueMolochAnimatorAccess>();
    }

    Ref<UniqueMolochBehavior> near, mate, far;
};

TEST_F(GuardTest, ABiteDropsWhatItHoldsStartlesItsNeighbourAndLettingGoKnocksItDown) {
    BeginWithGuards();
    ASSERT_TRUE(Bite("Near/Guard"));
    EXPECT_FALSE(IsHeld(Find("Box")));
    EXPECT_FALSE(near->EnableBite());
    // Gives the neighbour, 3 units away, time to be startled and drop its own crate. The far
    // guard, 15 units away, can still be bitten.
    StepSeconds(0.7f);
    EXPECT_FALSE(IsHeld(Find("Crate")));
    EXPECT_TRUE(Access(*mate).IsSurprise());
    EXPECT_TRUE(far->EnableBite());

    ASSERT_TRUE(LetGo());
    StepSeconds(0.3f);
    EXPECT_TRUE(Access(*near).IsDown());
    EXPECT_TRUE(near->EnableBite());
    // Bitten again while down, it stays until a while after it is let go again.
    StepSeconds(2.0f);
    // Called directly, without the snake. By the check before UnBitten, 0.3 + 2 + 3 = 5.3 seconds
    // have passed since the first release; 3.5 seconds after the second the guard is still there,
    // so its removal waits on the later release.
    near->Bitten();
    StepSeconds(3.0f);
    EXPECT_TRUE(near);
    near->UnBitten();
    StepSeconds(3.5f);
    EXPECT_TRUE(near);
    EXPECT_TRUE(StepUntil([&] { return !near; }, 5.0f));
    // The neighbour was startled and not bitten, yet it goes as well.
    EXPECT_TRUE(StepUntil([&] { return !mate; }, 5.0f));
    EXPECT_TRUE(far);
}

TEST_F(GuardTest, AShockedGuardIsDownAtOnceAndASurpriseWhileDownIsIgnored) {
    BeginWithGuards();
    Load("- {name: Caster, components: {ElectricCaster: }}", "Caster");
    // The crate falls within this call, while the pose is checked 1.3 seconds later.
    near->OnElectricShock(Get<QZ::Gimmick::ElectricCaster>("Caster"));
    EXPECT_FALSE(IsHeld(Find("Box")));
    StepSeconds(1.3f);
    EXPECT_TRUE(Access(*near).IsDown());
    near->Surprised();
    StepSeconds(1.0f);
    EXPECT_TRUE(Access(*near).IsDown());
    EXPECT_TRUE(StepUntil([&] { return !near; }, 10.0f));
}

TEST_F(GuardTest, ItsIdleTellsWhetherItsCaptiveIsStillTied) {
    Begin(R"(
- {name: Lone, template: templates/creatures/guard, position: [0, 0, 10]}
- name: Captive
  template: templates/creatures/captive
  position: [-3, 0, 12]
  overrides: {Tuftling: {components: {Eloi: {_eloiKey: ST04_El06}}}}
- name: Keeper
  template: templates/creatures/guard
  position: [3, 0, 10]
  overrides: {Guard: {components: {UniqueMolochBehavior: {_eloi: /Captive/Prisoner/Tuftling}}}})");
    const auto blend = [&](const char* path) {
        return Get<UniqueMolochBehavior>(path).GetComponentInChildren<Animator>()->GetFloat("IdleBlend");
    };
    // A guard with no captive assigned blends to 1, and one whose captive is still tied to 0.
    EXPECT_EQ(blend("Lone/Guard"), 1.0f);
    EXPECT_EQ(blend("Keeper/Guard"), 0.0f);
}

TEST_F(GuardTest, AGuardGoneWhileHeldLetsTheSnakeGo) {
    BeginWithGuards();
    ASSERT_TRUE(Bite("Far/Guard"));
    // Nobody calls LetGo, so the snake has to notice by itself that its catch is gone.
    far->GetObject().Destroy();
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle));
}

}  // namespace
