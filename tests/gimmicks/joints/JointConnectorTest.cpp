/*
 * Breaks joints and watches what their connectors do about it, first with a hand-built pair of
 * objects and then with a turnip that a live snake pulls up. A connector tells both sides of the
 * joint and is gone afterwards.
 */
#include "engine/physics/Joint.h"
#include "gimmicks/joints/JointConnector.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

using JointConnectorTest = LiveSnakeTest;

TEST_F(JointConnectorTest, BothSidesAreToldOnceWhetherItBreaksOrIsForced) {
    for (const bool isForced : {false, true}) {
        RestartGame();
        // The listeners sit on different levels: Captive is the parent of the connected body,
        // while Rope is a child of the connector's own object. The word has to travel up on one
        // side and down on the other.
        Load(R"(
- name: Captive
  components: {ConnectableEventNotificator: }
  children: [{name: Torso, components: {SphereCollider: , Body: }}]
- name: Knot
  components: {FixedJoint: {connectedBody: Torso}, JointConnector: }
  children: [{name: Rope, components: {ConnectableEventNotificator: }}])");
        std::string told;
        Get<ConnectableEventNotificator>("Captive").OnDisconnect.Add([&] { told += "captive "; });
        Get<ConnectableEventNotificator>("Rope").OnDisconnect.Add([&] { told += "rope"; });
        // A Ref turns false once the connector is destroyed, which the last check relies on; a
        // plain reference would dangle there.
        const Ref<JointConnector> connector = &Get<JointConnector>("Knot");
        Step(5);
        EXPECT_EQ(told, "");

        if (isForced) {
            connector->ForceDisconnect();
            connector->ForceDisconnect();
        } else {
            connector->GetJoint()->SetBreakForce(0.0f);
        }
        Step(3);
        EXPECT_EQ(told, "captive rope");
        EXPECT_FALSE(connector);
    }
}

TEST_F(JointConnectorTest, TurnipNeedsAPullNearOrFar) {
    for (const float distance : {7.0f, 12.0f, 21.0f}) {
        SCOPED_TRACE(distance);
        RestartGame();
        Begin(fmt::format("- {{template: templates/items/turnip, position: [0, 0, {}]}}", distance));
        ASSERT_TRUE(Bite("Bulb"));
        StepSeconds(1.0f);
        // A second of merely holding on must not pull it out; the swing below has to do that.
        EXPECT_TRUE(FindObject("Taproot"));
        Swing(0.0f, 35.0f, 0.6f);
        StepSeconds(0.3f);
        EXPECT_FALSE(FindObject("Taproot"));
    }
}

}  // namespace
