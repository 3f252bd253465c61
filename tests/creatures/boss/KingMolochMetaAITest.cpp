/*
 * Fires real bombs at the boss and checks how the director answers: with a guard, with anger, by
 * taking the player's controls, or not at all. The answer depends on the boss's state and turn, so
 * tests first bring the boss there through its context. The director reacts within the bus call
 * that announces a shot, which is why many checks follow a shot without any step between; the
 * impact itself needs simulated time. A last test wires a growing water plant to the director.
 */
#include <algorithm>
#include <vector>

#include "core/effects/EffectSpawnBase.h"
#include "creatures/boss/BossScene.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochBomb.h"
#include "creatures/boss/KingMolochMetaAI.h"
#include "engine/physics/Body.h"
#include "gimmicks/bombs/Cannon.h"
#include "gimmicks/water/WaterBomb.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::AI;

namespace {

/// The boss and the director, and a cannon 12 m before the boss that shoots level at 20 m/s.
class KingMolochMetaAITest : public GameTest {
protected:
    void SetUp() override {
        // The template has to exist before the scene whose cannon names it is loaded. An impulse
        // of 1200 on a mass of 60 gives 20 m/s, and without drag or gravity the ball keeps that
        // speed on a straight line. The fuse of 8 s outlasts the tests, so no ball goes off by
        // itself.
        WriteContent("templates/test/boss-ball.yaml", R"(
name: BossBall
layer: Gimmick
components:
  SphereCollider: {radius: 0.5}
  Body: {mass: 60, drag: 0, useGravity: false}
  KingMolochBomb: {_timeToExplosion: 8, _explosion: templates/nuts/bomb-blast}
)");
        Load(kBoss);
        Load(R"(
- {name: Director, components: {KingMolochMetaAI: , KingMolochAudioManager: }}
- name: Cannon
  position: [0, 2, -2]
  components: {Cannon: {_bullet: templates/test/boss-ball, _power: 1200, _contactEventNotificator: Hopper}}
  children:
    - {name: Hopper, position: [0, 6, -6], components: {SphereCollider: {isTrigger: true, radius: 0.2}, ContactEventNotificator: }}
    - {name: Muzzle, components: {Anchor: }}
)",
             "Director");
        Step();
        boss = &Get<KingMoloch>("Boss");
        director = &Get<KingMolochMetaAI>("Director");
        // Brings the boss through waking and talking to idle, the state from which the tests
        // start.
        Context().Wakeup();
        Context().Talk();
        Context().TalkEnd();
        Context().ReturnToIdle();
    }

    KingMolochContext& Context() { return boss->Context(); }

    /// Fires as the cannon does, turned by `yaw` degrees, and tells the bus.
    KingMolochBomb& Fire(float yaw = 0.0f) {
        Transform& cannon = TransformOf("Cannon");
        // The rotation is written on each shot, so a plain shot after a turned one flies straight
        // again.
        cannon.SetRotation(AngleAxis(yaw, kUp));
        Object& ball =
            Instantiate(*Resources::Load<Template>("templates/test/boss-ball"), cannon.Position(), cannon.Rotation());
        ball.GetComponent<Body>()->AddForce(cannon.Forward() * 1200.0f, ForceMode::Impulse);
        auto& bomb = *ball.GetComponent<KingMolochBomb>();
        bomb.CatchFire();
        // Sent last, so that listeners are handed a ball that has already been pushed and lit.
        Bus().SendEvent(
            {GimmickEventKey::CANNON_BOMB_FIRE, &Get<QZ::Gimmick::Cannon>("Cannon"), Ref<QZ::Gimmick::Bomb>(&bomb)});
        return bomb;
    }

    /// Hit once, and the turn has changed.
    void EnterThirdTurn() {
        // The boss starts with two lives and the damage takes one, so another hit after this kills
        // it.
        Context().ElectricShock();
        Context().Damage(nullptr);
        Context().RecoveryDamage();
        boss->OnRampageEnd();
        boss->FSM().SetState(std::make_unique<KingMolochLifeMinState>());
    }

    Ref<KingMoloch> boss;
    Ref<KingMolochMetaAI> director;
};

TEST_F(KingMolochMetaAITest, InTheFirstTurnAShotAtTheBossIsGuardedAsADudAndAMissIsLeftAlone) {
    // At 60 degrees the path passes about 10 m beside the boss, far outside the barrier's radius
    // of 3.
    KingMolochBomb& miss = Fire(60.0f);
    EXPECT_FALSE(miss.IsUnexplodedBomb());
    EXPECT_TRUE(Context().IsIdle());

    KingMolochBomb& first = Fire();
    EXPECT_TRUE(first.IsUnexplodedBomb());
    EXPECT_TRUE(Context().IsGurad());
    KingMolochBomb& second = Fire();  // during the guard: it guards again
    EXPECT_TRUE(second.IsUnexplodedBomb());
    EXPECT_TRUE(Context().IsGurad());

    // The ball touches the barrier after 8.5 m, in a little over 0.4 s, so one second is ample.
    StepSeconds(1.0f);
    EXPECT_TRUE(first.HasUnexploded());  // it met the barrier and fizzled
    EXPECT_EQ(boss->Life(), 2);
}

TEST_F(KingMolochMetaAITest, AShotAtTheStunnedBossTakesTheControlsAndHitsHome) {
    Context().ElectricShock();
    KingMolochBomb& bomb = Fire();
    // A stunned boss does not guard, so the bomb stays live, and the controls are taken as soon as
    // the hit is predicted.
    EXPECT_FALSE(bomb.IsUnexplodedBomb());
    EXPECT_FALSE(director->IsActiveActionController());
    StepSeconds(1.0f);
    EXPECT_EQ(boss->Life(), 1);
    EXPECT_FALSE(director->IsActiveActionController());  // until the turn changes
}

TEST_F(KingMolochMetaAITest, WhenThePredictedHitIsGoneAndTheBossStillStunnedTheControlsComeBack) {
    Context().ElectricShock();
    Fire().Death();
    // The flight to the boss would take nearly half a second. After 0.2 s the controls can be back
    // only because the bomb is gone, not because the time of the hit has passed.
    StepSeconds(0.2f);
    EXPECT_TRUE(Context().IsStun());
    EXPECT_TRUE(director->IsActiveActionController());
}

TEST_F(KingMolochMetaAITest, InTheThirdTurnTwoShotsAngerTheBossAndLaterOnesAreGuarded) {
    EnterThirdTurn();
    // Each round uses up one fit of anger: the first shot starts it, the second changes nothing,
    // and its end returns the boss to idle. After two rounds a shot is met with the ordinary
    // guard.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        EXPECT_TRUE(Fire().IsUnexplodedBomb());
        EXPECT_TRUE(Context().IsAngry());
        EXPECT_TRUE(Fire().IsUnexplodedBomb());  // the angry boss makes nothing of another
        EXPECT_TRUE(Context().IsAngry());
        boss->OnAngryEnd();
        EXPECT_TRUE(Context().IsIdle());
    }
    EXPECT_FALSE(director->NeedAngry());
    Fire();
    EXPECT_TRUE(Context().IsGurad());
}

TEST_F(KingMolochMetaAITest, ADeadBossAnswersNoShot) {
    EnterThirdTurn();
    // In the third turn an impact stuns the boss, and the damage then takes its last life.
    Context().ImpactShock();
    Context().Damage(nullptr);
    ASSERT_TRUE(Context().IsDead());
    // The controls are switched on first, so that a shot which took them would be noticed.
    director->EnableActionController(true);
    EXPECT_FALSE(Fire().IsUnexplodedBomb());
    EXPECT_TRUE(director->IsActiveActionController());
}

TEST_F(KingMolochMetaAITest, TheUvulaCountsOnlyAgainstTheDyingBoss) {
    Bus().SendKingMolochEventID(KingMolochEventKey::UVULA_DAMAGE);
    // The boss is idle here, so the bite is not counted and all three remain for the dying boss
    // below.
    EXPECT_EQ(boss->UvulaLife(), 3);
    EnterThirdTurn();
    Context().ImpactShock();
    Context().Damage(nullptr);
    for (int bite = 0; bite < 3; ++bite) Bus().SendKingMolochEventID(KingMolochEventKey::UVULA_DAMAGE);
    EXPECT_TRUE(boss->IsDeathPlayed());
}

/// The hall's water plant, wired to the director as the hall wires it, with a tuft that rustles as it turns.
class KingMolochMetaAIJackTest : public GameTest {};

TEST_F(KingMolochMetaAIJackTest, TheDirectorQuietsTheTuftWhileThePlantGrowsAndWakesItOnceItHasGrown) {
    // The plant's two events name their handlers by object path, component and method. The tuft is
    // a child of the plant, and the director refers to it by path in order to switch it.
    Load(R"(
- {name: Drops, layer: Water}
- name: Plant
  template: templates/nuts/water-plant
  components: {Jack: {OnGrowBegin: /Director:KingMolochMetaAI.JackGrowBeginHandler, OnGrown: /Director:KingMolochMetaAI.JackGrownHandler}}
  children: [{name: Tuft, components: {EffectSpawnDeltaRotation: {_effectKey: NoSet, _soundKey: NoSet}}}]
- {name: Director, components: {KingMolochMetaAI: {_effectSpawnDeltaRotation: Plant/Tuft}, KingMolochAudioManager: }}
)" + std::string(kBoss));
    Step();
    auto& plant = Get<QZ::Gimmick::Jack>("Plant");
    const auto& tuft = Get<EffectSpawnDeltaRotation>("Plant/Tuft");
    // The tuft has to start enabled, or finding it off below would prove nothing.
    ASSERT_TRUE(tuft.IsEnabled());
    std::vector<KingMolochEventKey> posted;
    Bus().KingMolochEventKeyDispatcher.Add([&](KingMolochEventKey key) { posted.push_back(key); });

    // Water touching the plant starts the growth, and the director answers within this call,
    // before any step.
    plant.ReceiveCollisionEvent(Find("Drops"), 1);
    EXPECT_FALSE(tuft.IsEnabled());
    // Despite its name, this key is already posted when the growth begins.
    EXPECT_NE(std::ranges::find(posted, KingMolochEventKey::JACK_GROWN_BREAKOUT), posted.end());
    StepSeconds(3.0f);
    // Stops here if the plant has not finished growing, since the tuft is expected back only after
    // that.
    ASSERT_EQ(plant.GetStatus(), QZ::Gimmick::Jack::Status::GrowUpEnd);
    EXPECT_TRUE(tuft.IsEnabled());
}

}  // namespace
