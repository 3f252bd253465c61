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
)",
                         settings));
        Step();
    }
    void PutOn(float mass) {
        Get<Body>("Weight").SetMass(mass);
        Find("Weight").SetActive(true);
        StepSeconds(2);
    }
    void TakeOff() {
        Find("Weight").SetActive(false);
        StepSeconds(1);
    }
    bool IsOn() { return Find("On").IsActive(); }
    float Glow() { return Get<SwitchGimmick>("Switch").EmissionLevel(); }
};

TEST_F(SwitchTest, IsPlacedOverItsFoundation) {
    Build();
    EXPECT_NEAR(TransformOf("Base").Position().y, 0.65f, 1e-4);
    EXPECT_EQ(Find("Cap").Tag(), "Switch");
    const Body& cap = Get<Body>("Cap");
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
    StepSeconds(2);
    EXPECT_EQ(Glow(), 1.0f);
}

TEST_F(SwitchTest, AFadeTurnsBackFromWhereItIs) {
    Build();
    PutOn(5);
    StepSeconds(2);
    TakeOff();
    const float reached = Glow();
    EXPECT_GT(reached, 0.5f);
    EXPECT_LT(reached, 1.0f);
    PutOn(5);
    EXPECT_GT(Glow(), reached);
}

TEST_F(SwitchTest, NothingLiftsTheCapAboveItsRest) {
    Build();
    Get<Body>("Cap").SetVelocity({0, 5, 0});
    Step(2);
    EXPECT_LE(TransformOf("Cap").Position().y, 1.1f + 1e-4f);
}

}  // namespace
