/*
 * Checks typed animator accessors against small graphs written inline: triggers and floats must
 * reach the animator, and state queries must compare the right layer and spelling. The graphs also
 * list states that are never entered, because a state the accessor looks for and does not find is
 * reported as an error. Every scene runs one step before its accessor is used.
 */
#include "creatures/accessors/MolochAnimatorAccess.h"
#include "creatures/accessors/PelmuAnimatorAccess.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::Accessors;

namespace {

using AccessorTest = GameTest;

TEST_F(AccessorTest, AStateIsLookedForOnItsOwnLayer) {
    Load(R"(
- name: Thief
  components:
    PelmuAnimatorAccess:
    Animator:
      graph:
        triggers: [DamagedTrigger]
        states: {Idle: , Running: , Out: , ShowFace: , In: , Lost: , Recovery: }
        layers:
          Additive Layer: {states: {NotAdditive: , Bitten: , Damaged: }, transitions: [any -> Damaged if DamagedTrigger]}
)");
    auto& thief = Get<PelmuAnimatorAccess>("Thief");
    Step();
    EXPECT_FALSE(thief.IsAdditive_Layer_Damaged());

    thief.SetDamagedTrigger();
    Step();
    EXPECT_TRUE(thief.IsAdditive_Layer_Damaged());
    // The transition belongs to the additive layer, so the base layer stays in Idle meanwhile.
    EXPECT_TRUE(thief.IsIdle());
    // The overload with an id compares ids and ignores the current state: the layer is in Damaged,
    // yet its own Bitten id matches. The id covers the layer name, so Bitten on the base layer
    // does not.
    EXPECT_TRUE(thief.IsAdditive_Layer_Bitten(thief.stateIdAdditive_Layer_Bitten));
    EXPECT_FALSE(thief.IsAdditive_Layer_Bitten(NameHash("Base Layer.Bitten")));
}

TEST_F(AccessorTest, AFloatIsSetAtOnceOrDampedAndAMissingStateIsReported) {
    Load(R"(
- name: Guard
  components:
    UniqueMolochAnimatorAccess:
    Animator: {graph: {parameters: {IdleBlend: 0}, states: {Idle: , Surprise: , Bitten: , Return: , ReturnEnd: , Down: }}}
)");
    Step();
    // The graph lacks just this one state, and exactly one error must name it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("ElectricShock")));

    auto& guard = Get<UniqueMolochAnimatorAccess>("Guard");
    guard.SetIdleBlend(1.0f);
    EXPECT_EQ(guard.GetIdleBlend(), 1.0f);
    // The damped overload goes only part of the way from 1 to 0 and must land between 0.25 and
    // 0.55.
    guard.SetIdleBlend(0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(guard.GetIdleBlend(), 0.4f, 0.15f);
}

TEST_F(AccessorTest, TheWatcherAndThePlainEnemyEachSpellTheirLookoutTheirOwnWay) {
    // Slot 0 names the object and its accessor, slot 1 the trigger and its state, and slot 2 the
    // states put first, where the graph starts.
    constexpr std::string_view kEnemy = R"(
- name: {0}
  components:
    {0}AnimatorAccess:
    Animator:
      graph:
        triggers: [{1}Trigger]
        states: {{{2}, {1}: , Bitten: , Find: , Fly: , Swinging: , Down: , Return: , ReturnEnd: , ElectricShock: }}
        transitions: [any -> {1} if {1}Trigger]
)";
    Load(fmt::format(kEnemy, "MonitoringMoloch", "OverLooking", "Idle: ") +
         fmt::format(kEnemy, "Moloch", "Overlooking", "Monitoring: , LookAround: "));
    auto& watcher = Get<MonitoringMolochAnimatorAccess>("MonitoringMoloch");
    auto& enemy = Get<MolochAnimatorAccess>("Moloch");
    Step();
    EXPECT_TRUE(watcher.IsIdle() && enemy.IsMonitoring());

    watcher.SetOverLookingTrigger();
    enemy.SetOverlookingTrigger();
    Step();
    EXPECT_TRUE(watcher.IsOverLooking() && enemy.IsOverlooking());
    // The two spellings differ in one capital letter, which is enough to give different ids.
    EXPECT_FALSE(watcher.IsOverLooking(enemy.stateIdOverlooking));
}

}  // namespace
