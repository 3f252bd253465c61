/*
 * Follows electric nuts from their trees into water or into a socket, and the light of the post
 * that a powered socket turns on. `BeginWithNuts` loads the scene, frees two nuts and starts
 * counting the shocks a reed receives and the switch events posted on the bus. The tests then put
 * a nut somewhere with `Place`, let time run and look at what is left of the nuts, the socket and
 * the light.
 */
#include "engine/physics/Body.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "gimmicks/electricity/ElectricConnector.h"
#include "gimmicks/electricity/ElectricNuts.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;
using QZ::System::EventFollowTransform;

namespace {

class ElectricityTest : public LiveSnakeTest {
protected:
    /// Electric nuts A and B just off their trees, a pond with a conductor in it, and a socket on a post.
    void BeginWithNuts(std::string_view casterFields = "", std::string_view nutFields = "") {
        // Both sets of fields go to nut A alone; B keeps the template's values. The text is joined
        // and not formatted, so its braces stay single.
        Begin(std::string(R"(
- name: A
  template: templates/nuts/electric-nut
  position: [-3, 1.2, 10]
  overrides:
    Core: {components: {ElectricCaster: {)") +
              std::string(casterFields) + R"(}}}
    Nut: {components: {ElectricNuts: {)" +
              std::string(nutFields) + R"(}}}
- {name: B, template: templates/nuts/electric-nut, position: [-5, 1.2, 10]}
- {name: Pond, template: templates/nuts/pond, position: [8, 0, 14]}
- name: Reed
  position: [8, 0.5, 14]
  components:
    SphereCollider: {radius: 0.2}
    BoxCollider: {size: 0.3}
    ElectricNotificator:
- name: Socket
  template: templates/nuts/socket-gate
  position: [-8, 0, 16]
)");
        for (const char* name : {"A", "B"}) {
            auto& connector = Get<TreeNutsConnector>(name);
            nuts.emplace_back(&connector.TreeNutsEntity()->RequireComponent<ElectricNuts>());
            connector.LeaveTree();
        }
        Get<ElectricNotificator>("Reed").OnElectricShockEvent.Add([&] { ++shocks; });
        Bus().GimmickTransformDispatcher.FollowTransform.Add([&](const EventFollowTransform<GimmickEventKey>& event) {
            // The dispatcher can carry other keys, so only this one is counted.
            if (event.eventID == GimmickEventKey::SWITCH_ON) ++switchedOn;
        });
        Step();
    }

    /// Puts a nut's middle at a place, at rest.
    void Place(ElectricNuts& nut, const Vec3& middle) {
        // The nut's origin lies 0.62 above its middle, hence the offset.
        nut.GetTransform().SetPosition(middle + Vec3(0.0f, 0.62f, 0.0f));
        // Speed kept from before would carry the nut away from the chosen place.
        nut.GetComponent<Body>()->Halt();
    }

    // These references turn empty when a nut is destroyed, which is how the tests see that one is
    // spent.
    std::vector<Ref<ElectricNuts>> nuts;
    int shocks = 0;
    int switchedOn = 0;
};

TEST_F(ElectricityTest, ANutInWaterSparksOnceShockingEachColliderWithinReach) {
    BeginWithNuts("_gimmickEventKey: SWITCH_ON");
    // Fetched before the spark, since the nut it is reached through is gone afterwards.
    const Ref<ElectricCaster> caster = nuts[0]->GetComponentInChildren<ElectricCaster>();
    // About 0.6 from the reed, within reach of both its colliders: one spark gives two shocks but
    // a single switch event.
    Place(*nuts[0], {8.6f, 0.3f, 14.0f});
    StepSeconds(0.3f);
    EXPECT_FALSE(nuts[0]);  // spent, with its spark
    EXPECT_FALSE(caster);
    EXPECT_EQ(shocks, 2);
    EXPECT_EQ(switchedOn, 1);

    // Far from the reed, the other one shocks nothing; with its key unset it posts nothing.
    Place(*nuts[1], {6.0f, 0.3f, 12.5f});
    StepSeconds(0.3f);
    EXPECT_FALSE(nuts[1]);
    EXPECT_EQ(shocks, 2);
    EXPECT_EQ(switchedOn, 1);
}

TEST_F(ElectricityTest, AnEmptySphereSparksNothing) {
    Begin(R"(- {name: Lone, position: [0, 500, 0], components: {ElectricCaster: {_gimmickEventKey: SWITCH_ON}}})");
    int posts = 0;
    Bus().GimmickTransformDispatcher.FollowTransform.Add([&](const EventFollowTransform<GimmickEventKey>& event) {
        if (event.eventID == GimmickEventKey::SWITCH_ON) ++posts;
    });
    // The key is set, so the silence comes from the empty sphere and not from a missing key.
    Get<ElectricCaster>("Lone").Spark();
    EXPECT_EQ(posts, 0);
}

TEST_F(ElectricityTest, ANutThatPowersItsSocketStaysForGoodAndTheSocketTakesNoOther) {
    BeginWithNuts();
    auto& socket = Get<ElectricConnector>("Cup");
    const Vec3 cup = TransformOf("Cup").Position() + Vec3(0.0f, 0.55f, 0.0f);
    Place(*nuts[0], cup);
    ASSERT_TRUE(StepUntil([&] { return socket.IsConnectCompleted(); }, 3.0f));
    EXPECT_TRUE(nuts[0]->IsConnectCompleted());
    // Only B is still counted: a nut that has powered a socket drops out of the manager's count
    // although it goes on existing.
    EXPECT_EQ(TreeNutsManager::Instance()->Count(TreeNutsType::ElectricBombNuts), 1);
    // Time for the post's light to finish its fade.
    StepSeconds(3.0f);
    EXPECT_NEAR(Get<ElectricSwitchGimmick>("Post").Emission(), 1.0f, 1e-6f);

    // Let go of, left and touched, it never runs down, and the socket is held.
    Place(*nuts[1], cup + Vec3(0.0f, 1.2f, 0.0f));
    // Long enough for B to run down and vanish, so A outlasting the same wait shows that its own
    // time has stopped.
    StepSeconds(8.0f);
    EXPECT_TRUE(nuts[0]);
    EXPECT_FALSE(nuts[1]);
    EXPECT_EQ(TreeNutsManager::Instance()->Count(TreeNutsType::ElectricBombNuts), 0);
}

TEST_F(ElectricityTest, ANutDestroyedInTheSocketFreesIt) {
    BeginWithNuts("", "_sleepThreshold: -1");
    auto& socket = Get<ElectricConnector>("Cup");
    const Vec3 cup = TransformOf("Cup").Position() + Vec3(0.0f, 0.55f, 0.0f);
    Place(*nuts[0], cup + Vec3(0.0f, 0.3f, 0.0f));
    // The wait is for a connection, not for a completed one: the nut has to be destroyed while the
    // socket merely holds it.
    ASSERT_TRUE(StepUntil([&] { return socket.IsConnected(); }, 1.0f));
    nuts[0]->GetObject().Destroy();
    Step();
    EXPECT_FALSE(socket.IsConnected());
    // B keeps the template's threshold, and its completing shows that the socket is free again.
    Place(*nuts[1], cup);
    EXPECT_TRUE(StepUntil([&] { return socket.IsConnectCompleted(); }, 3.0f));
    EXPECT_TRUE(nuts[1]->IsConnectCompleted());
}

TEST_F(ElectricityTest, ALightTurnedBackFadesFromWhereItIsOverAFullFade) {
    BeginWithNuts();
    auto& light = Get<ElectricSwitchGimmick>("Post");
    light.EmissionStart();
    StepSeconds(3.0f);
    light.EmissionEnd();
    StepSeconds(1.5f);
    const float from = light.Emission();
    // A whole fade lasts 3 seconds, so 1.5 seconds of fading down leave half.
    EXPECT_NEAR(from, 0.5f, 0.02f);
    light.EmissionStart();
    StepSeconds(1.5f);
    // The new fade spreads what is left over another 3 seconds: halfway it stands near 0.5 + 0.5 *
    // 0.5 = 0.75. At the old speed it would already be at 1.
    EXPECT_NEAR(light.Emission(), from + 0.5f * (1.0f - from), 0.02f);
    StepSeconds(1.6f);
    EXPECT_EQ(light.Emission(), 1.0f);
}

}  // namespace
