/*
 * Checks the pressure switch under real physics: a cap that sinks under a weight, fires its
 * trigger, glows, and lets go again. Most tests build one small switch, lay a weight on it or take
 * it off, and read the result from an object called On, which the trigger events switch on and
 * off. Because the cap moves by simulation, the helpers let seconds pass before anything is read.
 * The last test drops shipped crates on shipped switches to check that their sizes fit together.
 */
#include "engine/physics/Body.h"
#include "gimmicks/switches/SwitchGimmick.h"
#include "gimmicks/switches/SwitchGimmickTrigger.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Gimmick::SwitchGimmick;

namespace {

/// A cap 0.1 above its foundation once that has been placed, and a weight to put on it.
class SwitchTest : public GameTest {
protected:
    // The settings are pasted into the SwitchGimmick component through the empty placeholder,
    // which is why the other braces are doubled. The step lets the switch place its parts before a
    // test looks at them.
    void Build(std::string_view settings = "") {
        Load(fmt::format(R"(
- name: Switch
  components:
    SwitchGimmick: {{_foundation: Base, _switchBody: Cap, _renderers: [Cap], OnTrigger: On:SetActive(true),
                    OnUntrigger: On:SetActive(false), {}}}
  children:
    - {{name: Base, components: {{BoxCollider: {{size: [2, 0.5, 2]}}}}}}
    - {{name: Cap, position: [0, 1.1, 0], components: {{BoxCollider: {{size: [1.8, 0.2, 1.8]}}, MeshRenderer: {{mesh: Cube}}}}}}
- {{name: On, active: false}}
- {{name: Weight, position: [0, 3, 0], active: false, components: {{Body: {{mass: 5}}, BoxCollider: {{size: 0.6}}}}}}
- {{name: Bump, position: [1.6, 0.65, 0], components: {{Body: {{mass: 1, useGravity: false}}, BoxCollider: {{size: 0.6}}}}}}
)",
                         settings));
        Step();
    }
    // The mass is set before the weight appears, so it never lies there with a wrong one. The two
    // seconds cover the fall and the sinking. Nothing here puts the weight back up to 3 for a
    // second call.
    void PutOn(float mass) {
        Get<Body>("Weight").SetMass(mass);
        Find("Weight").SetActive(true);
        StepSeconds(2);
    }
    // One second is enough for the cap to rise and the switch to let go, but not for a full glow
    // to fade out; the fade test depends on that.
    void TakeOff() {
        Find("Weight").SetActive(false);
        StepSeconds(1);
    }
    bool IsOn() { return Find("On").IsActive(); }
    float Glow() { return Get<SwitchGimmick>("Switch").EmissionLevel(); }
};

TEST_F(SwitchTest, IsPlacedOverItsFoundation) {
    Build();
    // The cap's centre is at 1.1 and its underside at 1.0. With the base 0.5 high and centred at
    // 0.65 its top is at 0.9, which leaves the gap of 0.1.
    EXPECT_NEAR(TransformOf("Base").Position().y, 0.65f, 1e-4);
    EXPECT_EQ(Find("Cap").Tag(), "Switch");
    const Body& cap = Get<Body>("Cap");
    // The scene gives the cap no Body, so the switch has set up this one. Without gravity it
    // doesn't sink under its own weight, and with its rotation frozen it can't tip when loaded at
    // one side.
    EXPECT_FALSE(cap.UsesGravity());
    EXPECT_EQ(cap.FrozenRotation(), kAllAxes);
}

TEST_F(SwitchTest, AWeightHoldsItDownAndGlowing) {
    Build();
    PutOn(1);
    EXPECT_FALSE(IsOn()) << "a light weight sinks it by a twentieth only";
    TakeOff();
    PutOn(5);
    EXPECT_TRUE(IsOn());
    // Read while the weight lies there, to compare with the glow a second after it has gone. The
    // level itself is left open, apart from being above 0.3.
    const float lit = Glow();
    EXPECT_GT(lit, 0.3f);
    TakeOff();
    EXPECT_FALSE(IsOn());
    EXPECT_LT(Glow(), lit);
}

TEST_F(SwitchTest, OutOfContinuousModeItStaysOn) {
    Build("_continuousTriggerMode: false");
    PutOn(5);
    TakeOff();
    EXPECT_TRUE(IsOn());
    // The glow needs this extra time to reach its full level, and reaching 1 after the weight has
    // gone shows that the fade went on upwards.
    StepSeconds(2);
    EXPECT_EQ(Glow(), 1.0f);
}

// The snake brushing the foundation's side, or a crate's corner settling against it, is not the cap coming up.
TEST_F(SwitchTest, OnlyTheCapLiftingLetsItGo) {
    Build();
    PutOn(5);
    ASSERT_TRUE(IsOn());
    Body& bump = Get<Body>("Bump");
    // The bump's near face is 0.3 from the base's side, so at speed 2 it gets there in about 0.15
    // seconds. Its top is at 0.95, below the resting cap, and the base is wider than the cap, so
    // it strikes the foundation.
    bump.SetVelocity({-2, 0, 0});
    StepSeconds(0.4f);
    // Pulls the bump away again, as the end of that contact is what could be mistaken for the cap
    // coming up. The assertion after it makes sure that the bump really left.
    bump.SetVelocity({4, 0, 0});
    StepSeconds(0.5f);
    ASSERT_GT(TransformOf("Bump").Position().x, 1.6f) << "the bump went off the other way";
    EXPECT_TRUE(IsOn());
    TakeOff();
    EXPECT_FALSE(IsOn());
}

TEST_F(SwitchTest, AFadeTurnsBackFromWhereItIs) {
    Build();
    PutOn(5);
    StepSeconds(2);
    TakeOff();
    const float reached = Glow();
    // The bounds prove that the fade is caught halfway: at 0 or 1 there would be nothing to turn
    // back from.
    EXPECT_GT(reached, 0.5f);
    EXPECT_LT(reached, 1.0f);
    PutOn(5);
    EXPECT_GT(Glow(), reached);
}

TEST_F(SwitchTest, NothingLiftsTheCapAboveItsRest) {
    Build();
    // Straight after building, the cap is at its rest height of 1.1, so any upward travel in these
    // two frames would show.
    Get<Body>("Cap").SetVelocity({0, 5, 0});
    Step(2);
    EXPECT_LE(TransformOf("Cap").Position().y, 1.1f + 1e-4f);
}

/// The stage's own switch and floating crate: wherever a crate comes to rest on the cap a player sees, it holds the
/// switch.
TEST_F(GameTest, ACrateRestingAnywhereOnTheShippedSwitchHoldsIt) {
    struct Case {
        const char* where;
        Vec3 at;     ///< from the switch's middle
        float roll;  ///< degrees about z
    };
    const Case cases[] = {{"in the middle", {0, 1.4f, 0}, 0},
                          {"half a unit off", {0.5f, 1.4f, 0}, 0},
                          {"out to the cap's rim", {0.8f, 1.4f, -0.5f}, 0},
                          {"a unit off, over the edge of the glyph", {0.7f, 1.4f, 0.7f}, 0},
                          {"tilted as it was let go", {-0.6f, 1.6f, 0.3f}, 25}};
    std::string scene =
        "- {name: Ground, layer: Ground, position: [0, -1, 0], scale: [100, 2, 20], components: {BoxCollider: }}\n";
    // Each case gets its own switch, crate and On object, 10 apart along x, so they can't disturb
    // one another. Case 2, for example, has its switch at 20 and its crate at 20.8. The last
    // switch is at 40, still on the ground, which reaches to 50.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        scene += fmt::format(R"(
- template: templates/puzzles/floor-switch
  position: [{0}, 0, 0]
  components: {{SwitchGimmick: {{OnTrigger: On{1}:SetActive(true), OnUntrigger: On{1}:SetActive(false)}}}}
- {{name: On{1}, active: false}}
- {{name: Crate{1}, template: templates/items/float-crate, position: [{2}, {3}, {4}], rotation: [{5}, 0, 0]}}
)",
                             10.0f * i, i, 10.0f * i + c.at.x, c.at.y, c.at.z, c.roll);
    }
    Load(scene);
    // Long enough for the crates to drop and come to rest, so a switch that was merely touched on
    // the way would have let go again.
    StepSeconds(3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(Find(fmt::format("On{}", i)).IsActive()) << cases[i].where;
    }
}

}  // namespace
