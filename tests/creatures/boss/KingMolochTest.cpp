/*
 * Plays a boss battle by calling the boss's context and sending events on the bus by hand, then
 * checks its state, its two life counters and the events posted. SetUp loads the scene and starts
 * the record in `posts`. OpenBattle and EnterThirdTurn are shortcuts to the idle states of the
 * first and third turn, the second built on the first, and both empty the record so that a test
 * counts what it causes itself. A cause changes the state within its call, so a state can be
 * checked without a step; time is stepped for countdowns and for a flying bomb.
 */
#include <vector>

#include "creatures/boss/BossScene.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochBomb.h"
#include "engine/physics/Body.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::AI;

namespace {

/// A boss with no model, so that only the causes from outside move it, and a record of what it posts.
class KingMolochTest : public GameTest {
protected:
    void SetUp() override {
        Load(kBoss);
        Step();
        boss = &Get<KingMoloch>("Boss");
        // Added after the first step, so anything posted during that step is not in the record.
        // Events that a test sends itself are recorded like the boss's own.
        Bus().KingMolochEventKeyDispatcher.Add([&](KingMolochEventKey key) { posts.push_back(key); });
    }

    KingMolochContext& Context() { return boss->Context(); }

    template <class State>
    bool IsIn() const {
        // A cast to a pointer gives null for another state instead of throwing. A class derived
        // from State would match too.
        return dynamic_cast<State*>(boss->FSM().State()) != nullptr;
    }

    int Count(KingMolochEventKey key) const { return static_cast<int>(std::ranges::count(posts, key)); }

    /// Asleep to idle in the first turn, as the start of the battle goes.
    void OpenBattle() {
        // The order matters: a sleeping boss ignores Talk, and TALK_END has to find it talking to
        // lead to the opening, from which ReturnToIdle reaches the idle state.
        Context().Wakeup();
        Context().Talk();
        Bus().SendKingMolochEventID(KingMolochEventKey::TALK_END);
        Context().ReturnToIdle();
        posts.clear();
    }

    /// Hit once, and the director has begun the third turn.
    void EnterThirdTurn() {
        OpenBattle();
        Context().ElectricShock();
        Context().Damage(nullptr);
        // Ends the damage state by hand, without the three seconds it would otherwise last.
        Context().RecoveryDamage();
        boss->OnRampageEnd();
        // The end of the rampage leaves the boss waiting for its next turn, and the test plays the
        // director by setting the state directly.
        boss->FSM().SetState(std::make_unique<KingMolochLifeMinState>());
        posts.clear();
    }

    Ref<KingMoloch> boss;
    std::vector<KingMolochEventKey> posts;
};

TEST_F(KingMolochTest, TheBattleRunsFromSleepThroughBothHitsToDeath) {
    EXPECT_TRUE(IsIn<KingMolochSleepState>());
    Context().Wakeup();
    EXPECT_TRUE(IsIn<KingMolochWakeupState>());
    Context().Talk();
    EXPECT_TRUE(IsIn<KingMolochTalkingState>());
    Bus().SendKingMolochEventID(KingMolochEventKey::TALK_END);
    EXPECT_TRUE(IsIn<KingMolochOpeningState>());
    Context().ReturnToIdle();
    EXPECT_TRUE(IsIn<KingMolochLifeMaxState>());
    EXPECT_TRUE(Context().IsIdle());

    Context().ElectricShock();
    EXPECT_TRUE(Context().IsStun());
    Context().Damage(nullptr);
    EXPECT_TRUE(IsIn<KingMolochDamageState>());
    EXPECT_EQ(boss->Life(), 1);
    // Just past the three seconds of the damage state.
    StepSeconds(3.1f);
    EXPECT_TRUE(IsIn<KingMolochRampageState>());
    boss->OnRampageEnd();
    EXPECT_TRUE(IsIn<KingMolochTransitionWaitState>());
    boss->FSM().SetState(std::make_unique<KingMolochLifeMinState>());

    Context().ImpactShock();
    EXPECT_TRUE(IsIn<KingMolochStoneStatueShockState>());
    Context().Damage(nullptr);
    EXPECT_TRUE(IsIn<KingMolochDyingState>());  // the last hit goes straight to dying
    EXPECT_EQ(boss->Life(), 0);
    // The uvula starts with 3 lives: two bites leave 1 and the boss goes on dying, the third
    // leaves 0 and brings death.
    for (int bite = 0; bite < 2; ++bite) Context().UvulaDamage();
    EXPECT_TRUE(IsIn<KingMolochDyingState>());
    Context().UvulaDamage();
    EXPECT_TRUE(IsIn<KingMolochDeathState>());
    EXPECT_EQ(boss->UvulaLife(), 0);

    using enum KingMolochEventKey;
    // Compared whole and in order, so one extra or missing post fails. TALK_END is the event the
    // test sent itself. The second stun has no STUN_END, since the last hit leads from the broken
    // barrier to dying.
    const std::vector<KingMolochEventKey> expected{TALK_START,    TALK_END,      OPENING, STUN_START,
                                                   BARRIER_BREAK, STUN_END,      DAMAGE,  TRANSITION_WAIT,
                                                   STUN_START,    BARRIER_BREAK, DYING,   DEATH};
    EXPECT_EQ(posts, expected);
}

TEST_F(KingMolochTest, CausesThatDoNotFitTheStateChangeNothing) {
    // Asleep, only the wake-up counts.
    Context().Talk();
    Context().TalkEnd();
    Context().ElectricShock();
    Context().ImpactShock();
    Context().Damage(nullptr);
    Context().Death();
    Context().UvulaDamage();
    Bus().SendKingMolochEventID(KingMolochEventKey::TALK_END);
    Bus().SendKingMolochEventID(KingMolochEventKey::GUARD_END);
    EXPECT_TRUE(IsIn<KingMolochSleepState>());
    EXPECT_EQ(boss->Life(), 2);
    EXPECT_EQ(boss->UvulaLife(), 3);

    // In the first turn an impact does not stun, and a bomb hurts neither the idle, the guarding nor the angry boss.
    OpenBattle();
    Context().ImpactShock();
    Context().Damage(nullptr);
    EXPECT_TRUE(IsIn<KingMolochLifeMaxState>());
    Context().Guard(Vec3(0, 2, 8), 1.0f);
    Context().Damage(nullptr);
    // Angry takes over straight from the guard, with no GUARD_END between. The life of 2 checked
    // at the end covers the bombs in all three states.
    Context().Angry(Vec3(0, 2, 8), 1.0f);
    Context().Damage(nullptr);
    EXPECT_TRUE(Context().IsAngry());
    EXPECT_EQ(boss->Life(), 2);

    // In the third turn electricity does not stun.
    EnterThirdTurn();
    Context().ElectricShock();
    EXPECT_TRUE(IsIn<KingMolochLifeMinState>());
}

TEST_F(KingMolochTest, AGuardEndsInTheIdleStateOfItsTurnAndItsCountdownOutlivesIt) {
    OpenBattle();
    Context().Guard(Vec3(0, 2, 8), 0.1f);  // within the start offset: the barrier goes up at once
    EXPECT_EQ(Count(KingMolochEventKey::GUARD_START), 1);
    // The first guard shows that the start offset is at least 0.1, so this barrier is due after at
    // most 1.15 - 0.1 = 1.05 seconds, within the 1.1 stepped below.
    Context().Guard(Vec3(0, 2, 8), 1.15f);  // a second shot restarts the guard
    Bus().SendKingMolochEventID(KingMolochEventKey::GUARD_END);
    EXPECT_TRUE(IsIn<KingMolochLifeMaxState>());
    StepSeconds(1.1f);
    EXPECT_EQ(Count(KingMolochEventKey::GUARD_START), 2);  // the later countdown ran on into the idle state

    EnterThirdTurn();
    Context().Guard(Vec3(0, 2, 8), 0.0f);
    Bus().SendKingMolochEventID(KingMolochEventKey::GUARD_END);
    EXPECT_TRUE(IsIn<KingMolochLifeMinState>());
    // The guard above has left its own events in the record, and the list below is compared whole.
    posts.clear();

    Context().Angry(Vec3(0, 2, 8), 0.0f);
    using enum KingMolochEventKey;
    EXPECT_EQ(posts, (std::vector{ANGRY_START, GUARD_START}));
    Bus().SendKingMolochEventID(GUARD_END);  // the angry boss waits for its own animation
    EXPECT_TRUE(Context().IsAngry());
    boss->OnAngryEnd();
    EXPECT_TRUE(IsIn<KingMolochLifeMinState>());
}

TEST_F(KingMolochTest, OnlyTheIdleBossAttacksAndEachIdleStateRestartsTheTimer) {
    OpenBattle();
    StepSeconds(0.9f);
    Context().Guard(Vec3(0, 2, 8), 5.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(Count(KingMolochEventKey::EARTH_QUAKE_ATTACK_START), 0);
    Context().ReturnToIdle();
    // A timer that had kept its first 0.9 seconds would reach 1.8 here and attack. Starting from
    // zero, it attacks between 0.9 and 1.1 seconds after the return to idle.
    StepSeconds(0.9f);
    EXPECT_EQ(Count(KingMolochEventKey::EARTH_QUAKE_ATTACK_START), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Count(KingMolochEventKey::EARTH_QUAKE_ATTACK_START), 1);
    EXPECT_TRUE(Context().IsIdle());  // the attack is only an animation
}

TEST_F(KingMolochTest, TheDamageStateRecoversOnceAfterThreeSeconds) {
    OpenBattle();
    Context().ElectricShock();
    Context().Damage(nullptr);
    StepSeconds(2.9f);
    EXPECT_TRUE(IsIn<KingMolochDamageState>());
    StepSeconds(0.2f);
    EXPECT_TRUE(IsIn<KingMolochRampageState>());
    boss->OnRampageEnd();
    // Longer than three seconds, so a recovery that came round a second time would show as a
    // change of state.
    StepSeconds(3.5f);
    EXPECT_TRUE(IsIn<KingMolochTransitionWaitState>());
}

TEST_F(KingMolochTest, BitesAfterDeathLowerTheUvulaLifeAndPostNothingMore) {
    EnterThirdTurn();
    Context().ImpactShock();
    Context().Damage(nullptr);
    // Five bites take the uvula from 3 to -2, as the count does not stop at zero. DEATH belongs to
    // the third bite, and neither the later bites nor a direct call to Death post it again.
    for (int bite = 0; bite < 5; ++bite) Context().UvulaDamage();
    EXPECT_EQ(boss->UvulaLife(), -2);
    EXPECT_EQ(Count(KingMolochEventKey::DEATH), 1);
    boss->Death();
    EXPECT_EQ(Count(KingMolochEventKey::DEATH), 1);
}

TEST_F(KingMolochTest, ABombThatStrikesTheBossHurtsItOnlyWhileStunned) {
    Load(R"(
- name: Shot
  position: [0, 2, 4]
  components:
    SphereCollider: {radius: 0.5}
    Body: {mass: 2, useGravity: false}
    KingMolochBomb: {_explosion: templates/nuts/bomb-blast}
)",
         "Shots");
    OpenBattle();
    // Without gravity the shot flies level along z, from 4 towards at most 14 in the second that
    // follows.
    Get<Body>("Shot").SetVelocity(Vec3(0, 0, 10));
    StepSeconds(1.0f);
    EXPECT_EQ(boss->Life(), 2);
    EXPECT_TRUE(Context().IsIdle());

    // The same bomb is put back and thrown again, so the stun is what differs between the two
    // flights.
    TransformOf("Shot").SetPosition(Vec3(0, 2, 4));
    Get<Body>("Shot").SetVelocity(Vec3(0, 0, 10));
    Context().ElectricShock();
    StepSeconds(1.0f);
    EXPECT_EQ(boss->Life(), 1);
    EXPECT_TRUE(IsIn<KingMolochDamageState>());
}

}  // namespace
