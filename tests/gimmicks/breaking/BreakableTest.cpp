/*
 * Knocks, bites and drops breakable objects and checks when they break, sound and tell others. One
 * group of tests throws a stone at a wall at chosen speeds in a bare scene; the rest start the
 * full game and let the snake do the damage. Breaking is read from HasBroken, a knock's sound from
 * whether an AudioSourceAutoDisable exists at the moment of contact. Cases restart the game,
 * because wear on an object lasts from one impact to the next.
 */
#include "engine/physics/Body.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "gimmicks/breaking/Breakable.h"
#include "snake/pointer/ActionHint.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

// Counts the notices that a breaking object sends to receivers near it. It must be added to the
// registry before a scene names it as a component.
class Neighbour : public Component, public IBreakableReceiver {
public:
    void OnBreaked(IBreakable&) override { ++notices; }

    int notices = 0;
};

class BreakableTest : public LiveSnakeTest {
protected:
    void LoadStoneAndWall(std::string_view wallTag) {
        Load(fmt::format(R"(
- name: Stone
  components:
    SphereCollider:
    Body: {{useGravity: false}}
    Breakable: {{_ignoreColliderTags: [Tree]}}
    CollisionSound: {{_soundPatternType: Triple, _smallSoundKey: SE_OBJ_STONE_S, _largeSoundKey: SE_OBJ_STONE_L}}
    ContactEventNotificator:
- {{name: Wall, tag: {}, position: [0, 0, 1.5], components: {{BoxCollider: }}}})",
                         wallTag));
    }

    void ThrowStone(float speed) {
        TransformOf("Stone").SetPosition(kZero);
        Step(2);
        Get<Body>("Stone").SetVelocity(kForward * speed);
        // Time to cover 0.8 units at any speed, so fast and slow throws travel equally far. The
        // speed must not be zero.
        StepSeconds(0.8f / speed);
    }
};

TEST_F(BreakableTest, ImpactsWearItDownByTheirSpeedBeyondItsHardness) {
    const struct {
        const char* wallTag;
        std::vector<float> speeds;
        // One impact at 6.1 is too little but two are enough, so wear adds up. A slow touch at 0.5
        // must not strengthen the stone against the 11.1 that follows, and the ignored Tree tag
        // keeps even 15 from hurting it.
        bool breaks;
    } cases[] = {{"Untagged", {6.1f}, false},
                 {"Untagged", {6.1f, 6.1f}, true},
                 {"Untagged", {11.1f}, true},
                 {"Untagged", {0.5f, 11.1f}, true},
                 {"Tree", {15.0f}, false}};
    for (const auto& [wallTag, speeds, breaks] : cases) {
        RestartGame();
        LoadStoneAndWall(wallTag);
        for (const float speed : speeds) ThrowStone(speed);
        EXPECT_EQ(Get<Breakable>("Stone").HasBroken(), breaks) << wallTag << testing::PrintToString(speeds);
    }
}

TEST_F(BreakableTest, KnockSoundsByItsStrength) {
    using namespace Tuvesk::Vuvorire;
    // Only the small and the large sound of the Triple pattern have keys: 4 and 6 are heard, while
    // 5, between them, is silent. 3 is too weak, and 12 is beyond the 11.1 that breaks the stone
    // at one blow.
    const std::pair<float, bool> cases[] = {{3.0f, false}, {4.0f, true}, {5.0f, false}, {6.0f, true}, {12.0f, false}};
    for (const auto& [speed, sounds] : cases) {
        RestartGame();
        LoadStoneAndWall("Untagged");
        bool hasSounded = false;
        Get<Utility::ContactEventNotificator>("Stone").OnEnter.Add(
            [&] { hasSounded = FindComponent<Sound::AudioSourceAutoDisable>() != nullptr; });
        ThrowStone(speed);
        EXPECT_EQ(hasSounded, sounds) << speed;
    }
}

TEST_F(BreakableTest, KnockIsSilentWhileTheViewIsFaded) {
    using namespace Tuvesk::Vuvorire;
    using QZ::System::Player;
    Load("- {name: Rig, components: {Player: {_camera: Eye}}, children: [{name: Eye, components: {Camera: , Fade: }}]}",
         "Common");
    LoadStoneAndWall("Untagged");
    Step();
    Player::GetPlayer()->StartFade(Player::CreateFadeOutIn(1.0f, 1.0f, 1.0f, {}));
    // Empty until the stone touches the wall, so a throw that misses fails the test instead of
    // passing as silent.
    std::optional<bool> hasSounded;
    Get<Utility::ContactEventNotificator>("Stone").OnEnter.Add(
        [&] { hasSounded = FindComponent<Sound::AudioSourceAutoDisable>() != nullptr; });
    // 6 is a speed that sounds when nothing is faded. The throw lasts about 0.13 s, well inside
    // the fade.
    ThrowStone(6.0f);
    EXPECT_EQ(hasSounded, false);
}

TEST_F(BreakableTest, BreakingTellsItsNeighboursAndItsGroupOnceAndEndsAnyBite) {
    registry.Add<Neighbour>();
    Begin(R"(
- {template: templates/items/crate, position: [0, 0.75, 9]}
- name: Shelf
  components: {Breakout: {_needsInactiveWhenBreakout: true}}
  children:
    - {name: A, template: templates/items/pot, position: [6, 0.75, 9]}
    - {name: B, template: templates/items/pot, position: [12, 0.75, 9]}
- {name: Mat, position: [6, 0, 9], components: {BoxCollider: {isTrigger: true}, Neighbour: }})");
    ASSERT_TRUE(Bite("Crate"));
    Get<Breakable>("Shelf/A").Break();
    // Breaking twice must not send a second notice.
    Get<Breakable>("Shelf/A").Break();
    EXPECT_FALSE(Snake().IsBited());
    // The shelf goes only when both of its pots are broken.
    EXPECT_TRUE(Find("Shelf").IsActive());

    Get<Breakable>("Shelf/B").Break();
    EXPECT_FALSE(Find("Shelf").IsActive());
    // The mat lies under pot A alone, so B's breaking 6 units away adds nothing.
    EXPECT_EQ(Get<Neighbour>("Mat").notices, 1);
}

TEST_F(BreakableTest, SnakeDamagesOnlyWhatItIsNotHolding) {
    for (const bool isHeld : {true, false}) {
        RestartGame();
        Begin(R"(
- name: Vase
  position: [0, 3, 10]
  components: {SphereCollider: , Body: {isKinematic: true}, BiteInteraction: , Breakable: }
- {name: Flank, tag: SnakeNode/SnakeBody, position: [0, 3, 14], components: {SphereCollider: , Body: {useGravity: false}}}
)");
        // The bite is tried only in the held round, as || stops at the first true operand.
        ASSERT_TRUE(!isHeld || Bite("Vase"));
        // From 4 units away at 15 per second the flank arrives in under 0.3 s.
        Get<Body>("Flank").SetVelocity(kForward * -15.0f);
        StepSeconds(0.5f);
        EXPECT_EQ(Get<Breakable>("Vase").HasBroken(), !isHeld);
    }
}

TEST_F(BreakableTest, PotSurvivesTheBiteAndSmashesWhenDroppedNearOrFar) {
    for (const float distance : {6.0f, 12.0f, 21.0f}) {
        SCOPED_TRACE(distance);
        RestartGame();
        Begin(fmt::format("- {{template: templates/items/pot, position: [0, 0.75, {}]}}", distance));
        ASSERT_TRUE(Bite("Pot"));
        StepSeconds(1.0f);
        Swing(0.0f, 35.0f, 0.8f);
        StepSeconds(1.0f);
        // The bite and the lift must leave the pot whole, or the break after the drop would prove
        // nothing.
        ASSERT_FALSE(Get<Breakable>("Pot").HasBroken());
        ASSERT_TRUE(LetGo());
        EXPECT_TRUE(StepUntil([&] { return Get<Breakable>("Pot").HasBroken(); }, 3.0f));
    }
}

TEST_F(BreakableTest, AHeldPotSetDownGentlySaysToSwingFasterAndOneSwungDownHardSmashes) {
    Begin("- {template: templates/items/pot, position: [0, 0.75, 10]}");
    ASSERT_TRUE(Bite("Pot"));
    Swing(0.0f, 30.0f, 0.8f);
    StepSeconds(1.0f);
    // Lowered slowly, the pot survives and the hint appears; the last swing covers a similar angle
    // in a fraction of the time and breaks it.
    Swing(0.0f, -30.0f, 2.5f);
    StepSeconds(0.5f);
    ASSERT_FALSE(Get<Breakable>("Pot").HasBroken());
    EXPECT_EQ(QZ::ActionHint::Current()->Shown(), StringKey::HINT_SMASH_FASTER);

    Swing(0.0f, 35.0f, 0.5f);
    StepSeconds(0.4f);
    Swing(0.0f, -35.0f, 0.2f);
    EXPECT_TRUE(StepUntil([&] { return Get<Breakable>("Pot").HasBroken(); }, 1.0f));
}

}  // namespace
