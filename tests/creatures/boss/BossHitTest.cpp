/*
 * Puts the boss's hit receivers, its uvula, a statue and its gaze into a physics scene with the
 * live player rig and checks what each hit does. Sparks and impacts are handed straight to the
 * receivers, while the bite, the falling statue and the turning eyes run over simulated steps. The
 * turn decides which kind of hit stuns, so tests that need the third turn set the state machine to
 * it by hand.
 */
#include "creatures/boss/BossScene.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochLookAt.h"
#include "creatures/boss/KingMolochReceivers.h"
#include "engine/physics/Body.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::AI;

namespace {

/// The boss with its receivers, awake and idle in the first turn, before the rig at (0, 3, 0); its uvula hangs in
/// its open mouth, and a statue stands on a ledge above it.
class BossHitTest : public LiveSnakeTest {
protected:
    void SetUp() override {
        Begin(fmt::format(R"({}
- name: Receivers
  components:
    ElectricCaster: {{_sparkEffect: templates/nuts/spark, _electricEffect: templates/nuts/crawling-spark}}
- name: Uvula
  position: [0, 2.5, 6]
  components:
    SphereCollider: {{radius: 0.3}}
    Body: {{mass: 1, useGravity: false, angularDrag: 0.5}}
    KingMolochBiteInteraction:
- name: Statue
  position: [0, 8, 10]
  components: {{BoxCollider: {{size: [1, 2, 1]}}, Body: {{mass: 50, isKinematic: true}}, StoneStatueBreaker: {{_targetRigidbody: .}}}}
- name: Gaze
  position: [0, 3, 8]
  components: {{KingMolochLookAt: {{_eyes: [BossEye], _limitAngle: 30, Forward: [0, 0, -1]}}}}
  children: [{{name: BossEye}}]
)",
                          kBoss));
        boss = &Get<KingMoloch>("Boss");
        // The shared boss scene carries no receivers, so they are added to the loaded object here.
        boss->GetObject().AddComponent<KingMolochElectricConductor>();
        boss->GetObject().AddComponent<QZ::Gimmick::KingMolochDamageReceiver>();
        Bus().KingMolochEventKeyDispatcher.Add([&](KingMolochEventKey key) {
            if (key == KingMolochEventKey::UVULA_DAMAGE) ++uvulaPosts;
        });
        // These calls lead the boss through waking and talking to idle; their order is that of the
        // scene in the hall.
        boss->Context().Wakeup();
        boss->Context().Talk();
        boss->Context().TalkEnd();
        boss->Context().ReturnToIdle();
    }

    void Spark() {
        Get<KingMolochElectricConductor>("Boss").OnElectricShock(Get<QZ::Gimmick::ElectricCaster>("Receivers"));
    }
    void Impact() { Impact(Get<QZ::Gimmick::KingMolochDamageReceiver>("Boss")); }
    void Impact(QZ::Gimmick::KingMolochDamageReceiver& receiver) {
        // A minimal damage source that reports the statue's transform. It lives on the stack and
        // is valid for this call alone, and its pointer must be set before the receiver reads it.
        struct Rock : QZ::Gimmick::IDamageSource {
            Transform& CachedTrans() const override { return *transform; }
            Transform* transform;
        } rock;
        rock.transform = &TransformOf("Statue");
        receiver.ReceiveDamage(rock);
    }

    Ref<KingMoloch> boss;
    int uvulaPosts = 0;
};

TEST_F(BossHitTest, ASparkStunsOnlyInTheFirstTurnAndAnImpactOnlyInTheThird) {
    Impact();
    EXPECT_TRUE(boss->Context().IsIdle());
    Spark();
    EXPECT_TRUE(boss->Context().IsStun());

    // The stun is played out through damage, recovery and rampage before the state is set, so the
    // boss is idle again when the second spark comes.
    boss->Context().Damage(nullptr);
    boss->Context().RecoveryDamage();
    boss->OnRampageEnd();
    boss->FSM().SetState(std::make_unique<KingMolochLifeMinState>());
    Spark();
    EXPECT_TRUE(boss->Context().IsIdle());
    Impact();
    EXPECT_TRUE(boss->Context().IsStun());
}

// The barrier stands about the king, so that a spark at its foot or a statue falling on it is what reaches him.
TEST_F(BossHitTest, ReceiversOnTheBarrierAnswerForTheBoss) {
    Object& barrier = Find("Barrier");
    auto& conductor = barrier.AddComponent<KingMolochElectricConductor>();
    auto& receiver = barrier.AddComponent<QZ::Gimmick::KingMolochDamageReceiver>();
    // The receiver sits on a child object, so it has to find the boss above it to stun him.
    conductor.OnElectricShock(Get<QZ::Gimmick::ElectricCaster>("Receivers"));
    EXPECT_TRUE(boss->Context().IsStun());

    boss->FSM().SetState(std::make_unique<KingMolochLifeMinState>());
    Impact(receiver);
    EXPECT_TRUE(boss->Context().IsStun());
}

TEST_F(BossHitTest, EachBlastLetsTheStatueFall) {
    Get<StoneStatueBreaker>("Statue").ReceiveExplosion();
    EXPECT_FALSE(Get<Body>("Statue").IsKinematic());
    StepSeconds(0.5f);
    // The statue starts at y 8. Under ordinary gravity half a second of free fall covers about 1.2
    // m, which brings it to about 6.8; a body still kinematic would stay at 8.
    EXPECT_LT(TransformOf("Statue").Position().y, 7.0f);
}

TEST_F(BossHitTest, ABiteOnTheUvulaCountsWhenItIsLetGoAndLeavesItsDragAsItWas) {
    ASSERT_TRUE(Bite("Uvula"));
    // Holding the uvula raises its angular drag from 0.5 to at least 20, and letting go has to
    // restore the scene's value.
    EXPECT_GE(Get<Body>("Uvula").AngularDrag(), 20.0f);
    StepSeconds(0.5f);
    // Half a second of holding posts nothing; the key comes with the release that the click below
    // causes.
    EXPECT_EQ(uvulaPosts, 0);
    Click();
    ASSERT_TRUE(StepUntil([&] { return uvulaPosts == 1; }, 2.0f));
    EXPECT_FLOAT_EQ(Get<Body>("Uvula").AngularDrag(), 0.5f);
    EXPECT_EQ(boss->UvulaLife(), 3);  // the idle boss makes nothing of it
}

TEST_F(BossHitTest, TheEyesFollowTheCameraWithinTheConeAndStopAtItsEdge) {
    const auto& gaze = Get<KingMolochLookAt>("Gaze");
    // The gaze moves gradually, so it gets time to settle before it is measured.
    StepSeconds(3.0f);
    const Vec3 camera = TransformOf("Rig").Position();
    const Vec3 eye = TransformOf("BossEye").Position();
    EXPECT_THAT(TransformOf("BossEye").Rotation() * kForward, IsNear(glm::normalize(gaze.CurrentPosition() - eye)));
    // The eye's position cancels out, so this is the distance between the gaze point and the
    // camera, which must be under 1 m.
    EXPECT_LT(Length(gaze.CurrentPosition() - TransformOf("BossEye").Position() - (camera - eye)), 1.0f);

    // With the rig at about (0, 3, 0) the camera is 20 m aside and 8 m ahead, some 68 degrees off
    // the forward axis and well beyond the limit of 30.
    TransformOf("Gaze").SetPosition(Vec3(20, 3, 8));  // the camera is now far off to the side
    StepSeconds(8.0f);
    const Vec3 look = glm::normalize(gaze.CurrentPosition() - TransformOf("BossEye").Position());
    // The factor turns radians into degrees. The gaze must rest on the edge of the cone, neither
    // passing it nor falling back to the centre.
    EXPECT_NEAR(std::acos(glm::dot(look, Vec3(0, 0, -1))) * 57.29578f, 30.0f, 1.0f);
    EXPECT_LT(look.x, 0.0f);  // toward the camera's side
}

}  // namespace
