/*
 * Lights, drops, bites and blows up bombs in a running game with a live snake. BeginWithBomb loads
 * the scene, takes the bomb off its tree and then listens on the game's event bus, so the two
 * counters record ignitions and explosions from that moment on. The bomb is held by a Ref, which
 * turns false once the object is destroyed, and several tests use that to see whether it is still
 * there. Tests with more than one case restart the game before each, so that no lit fuse or held
 * object carries over.
 */
#include "core/progress/ProgressModels.h"
#include "engine/physics/Body.h"
#include "gimmicks/bombs/Bomb.h"
#include "gimmicks/bombs/Explosion.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;
using QZ::System::EventFollowTransform;
using QZ::System::EventPositionAndRotation;

namespace {

class BombTest : public LiveSnakeTest {
protected:
    /// A grown bomb just off its tree at (0, 1.2, 10), and a rock that only a blast breaks.
    void BeginWithBomb(std::string_view bombFields = "") {
        Begin(fmt::format(R"(
- name: Loose
  position: [0, 1.2, 10]
  template: templates/nuts/bomb
  overrides: {{Nut: {{components: {{Bomb: {{{}}}}}}}}}
- name: Rock
  template: templates/nuts/blast-rock
  position: [3, 0, 12]
  components:
    GimmickIdentity: {{_gimmickFlagKey: ST02_GM05}}
    ExplosionGimmickResolveSwitcher: {{_gimmickKey: ST02_GM05}}
- {{name: Crate, template: templates/items/crate, position: [-6, 0.75, 8]}}
)",
                          bombFields));
        bomb = &Get<Bomb>("Nut");
        Get<TreeNutsConnector>("Loose").LeaveTree();
        // Zeroed on each call, because a test may begin several times and expects the counts of
        // the current round only.
        ignitions = explosions = 0;
        Bus().GimmickTransformDispatcher.FollowTransform.Add([&](const EventFollowTransform<GimmickEventKey>& event) {
            if (event.eventID == GimmickEventKey::BOMB_IGNITION) ++ignitions;
        });
        Bus().GimmickTransformDispatcher.PositionAndRotation.Add(
            [&](const EventPositionAndRotation<GimmickEventKey>& event) {
                if (event.eventID == GimmickEventKey::BOMB_EXPLOSION) ++explosions;
            });
    }

    /// Aims at the middle of the bomb, below its origin, and bites.
    [[nodiscard]] bool BiteBomb() {
        // TransformPoint makes the offset follow the bomb's own rotation and scale, which matters
        // once it has been carried or has rolled.
        const Vec3 middle = bomb->GetTransform().TransformPoint({0.0f, -0.62f, 0.0f});
        headset.state.head = headset.state.controller = LookRotation(middle - TransformOf("Rig").Position());
        Step(2);
        Click();
        return StepUntilNeck(NeckStatus::Bite);
    }

    // The blast is looked for as an Explosion beneath the bomb, inactive ones included. The Ref is
    // tested first because the bomb may already be destroyed.
    bool HasBlown() const { return bomb && bomb->GetComponentInChildren<Explosion>(Inactive::Include); }

    Ref<Bomb> bomb;
    int ignitions = 0;
    int explosions = 0;
};

TEST_F(BombTest, TheFuseBurnsItsTimeOnceHoweverOftenItIsLit) {
    for (const float fuse : {0.0f, 1.0f / 60.0f, 0.5f}) {
        SCOPED_TRACE(fuse);
        RestartGame();
        // A life of 60 s keeps the bomb from vanishing by age during the test.
        BeginWithBomb(fmt::format("_timeToExplosion: {}, _lifeTime: 60", fuse));
        bomb->CatchFire();
        bomb->CatchFire();
        EXPECT_EQ(ignitions, 1);
        // A fuse of a frame or less goes off at once, and leaves nothing lit or burning.
        if (fuse > 0.1f) {
            // For the fuse of 0.5 s this looks at 0.4 s, still lit, and then at 0.55 s, after the
            // blast.
            StepSeconds(fuse - 0.1f);
            EXPECT_TRUE(bomb->IsCatchedFire());
            EXPECT_EQ(explosions, 0);
            StepSeconds(0.15f);
        }
        EXPECT_EQ(explosions, 1);
        EXPECT_FALSE(bomb->IsCatchedFire());
        // A bomb that has gone off cannot be lit again, even though it is still in the scene.
        bomb->CatchFire();
        StepSeconds(fuse + 0.1f);
        EXPECT_EQ(explosions, 1);
    }
}

TEST_F(BombTest, APutOutBombStaysWholeUntilItIsLitAgain) {
    BeginWithBomb("_timeToExplosion: 0.5, _lifeTime: 60");
    // On an unlit bomb Explosion does nothing. The same call is tried again after the fire has
    // been put out.
    bomb->Explosion();
    bomb->CatchFire();
    StepSeconds(0.3f);
    // Put out at 0.3 s of 0.5 s. The second that follows would be ample for the rest of the fuse
    // if it still burned.
    bomb->PuttingOut();
    StepSeconds(1.0f);
    EXPECT_EQ(explosions, 0);
    bomb->Explosion();
    EXPECT_EQ(explosions, 0);
    bomb->CatchFire();
    StepSeconds(0.6f);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(ignitions, 2);
}

TEST_F(BombTest, OnlyALitContactBombGoesOffAtAKnock) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Contact", true, true}, {"Contact", false, false}, {"Time", true, false}};
    for (const auto& [type, isLit, goesOff] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", type, isLit));
        RestartGame();
        // A fuse of 10 s is far longer than the case lasts, so an explosion can only come from the
        // knock.
        BeginWithBomb(fmt::format("_type: {}, _timeToExplosion: 10, _lifeTime: 60", type));
        // Gives the bomb time to come to rest, so that the knock below is the one that counts.
        StepSeconds(1.0f);
        if (isLit) bomb->CatchFire();
        bomb->GetComponent<Body>()->SetVelocity({0.0f, -4.0f, 0.0f});
        // Lifted by 0.6 and sent down at 4 per second, it is back on the ground within 0.15 s.
        bomb->GetTransform().SetPosition(bomb->GetTransform().Position() + Vec3(0.0f, 0.6f, 0.0f));
        StepSeconds(0.5f);
        EXPECT_EQ(explosions, goesOff ? 1 : 0);
    }
}

TEST_F(BombTest, TheBlastBreaksAndSolvesWhatItReachesAndTheSnakeLetsGo) {
    BeginWithBomb("_timeToExplosion: 0.5, _lifeTime: 60");
    const Ref<Object> rock = &Find("Rock");
    // The snake holds a crate, not the bomb, to show that a blast makes it let go of other things
    // as well.
    ASSERT_TRUE(Bite("Crate"));
    bomb->GetTransform().SetPosition({1.0f, 0.6f, 10.0f});
    bomb->CatchFire();
    StepSeconds(0.6f);
    EXPECT_TRUE(HasBlown());
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle));
    StepSeconds(0.4f);
    EXPECT_FALSE(rock->IsActive());
    EXPECT_TRUE(QZ::System::ModelAllocator::UnsafeGetOrModel<QZ::System::GimmickDataModel>("ST02_GM05")->HasResolved);
    // The crate is let go of but not broken, unlike the rock.
    EXPECT_TRUE(Find("Crate").IsActive());

    // The bomb goes 2 s after its blast.
    StepSeconds(1.6f);
    EXPECT_TRUE(bomb);
    StepSeconds(0.5f);
    EXPECT_FALSE(bomb);
}

TEST_F(BombTest, ALooseBombVanishesUnheldAndTheSnakeLetsGoOfItOnlyThen) {
    BeginWithBomb("_lifeTime: 3");
    ASSERT_TRUE(Bite("Crate"));
    StepSeconds(3.5f);
    EXPECT_FALSE(bomb);
    // The bomb was not what it held.
    EXPECT_EQ(Neck(), NeckStatus::Bite);
    ASSERT_TRUE(LetGo());

    RestartGame();
    BeginWithBomb("_lifeTime: 3");
    ASSERT_TRUE(BiteBomb());
    StepSeconds(5.0f);
    EXPECT_TRUE(bomb);
    ASSERT_TRUE(LetGo());
    // Time in the snake's mouth does not count towards the life of 3 s: after 5 s held, the bomb
    // is still there 1 s after its release.
    StepSeconds(1.0f);
    EXPECT_TRUE(bomb);
    ASSERT_TRUE(BiteBomb());
    StepSeconds(5.0f);
    EXPECT_TRUE(bomb);
    // Gone while held: the snake lets go and can bite again.
    bomb->ForceDestroy();
    ASSERT_TRUE(StepUntilNeck(NeckStatus::Idle));
    ASSERT_TRUE(Bite("Crate"));
}

TEST_F(BombTest, BombsAndMoveNutsAreCountedApart) {
    Begin(R"(
- {name: B1, template: templates/nuts/bomb, position: [-4, 4, 10]}
- {name: B2, template: templates/nuts/bomb, position: [-2, 4, 10]}
- {name: M1, template: templates/nuts/move-nut, position: [2, 4, 10]}
- {name: M2, template: templates/nuts/move-nut, position: [4, 4, 10]}
)");
    auto& manager = *TreeNutsManager::Instance();
    for (const char* name : {"B1", "B2", "M1", "M2"}) Get<TreeNutsConnector>(name).LeaveTree();
    Step();
    EXPECT_EQ(manager.Count(TreeNutsType::NormalBombNuts), 2);
    EXPECT_EQ(manager.Count(TreeNutsType::MoveNuts), 2);
    // No nut of this type is in the scene, and its limit reads 0.
    EXPECT_EQ(manager.GetMaxNutsNum(TreeNutsType::WaterBombNuts), 0);
    // One that goes off leaves the count.
    FindComponents<Bomb>().front()->CatchFire();
    // No fuse time is given here, so the wait has to outlast the one that the bomb's template
    // brings.
    StepSeconds(4.5f);
    EXPECT_EQ(manager.Count(TreeNutsType::NormalBombNuts), 1);
}

}  // namespace
