/*
 * Checks which contact events reach which object, how often and in what order. Scenes are loaded
 * from text, stepped, and then judged by what each ContactLog has written down. Reading a log
 * empties it, so every expectation covers just the time since the previous read of that log, and
 * an empty result means that nothing happened in between. Some tests also hook the callbacks to
 * look at a collision, or to destroy an object, while events are still being delivered.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/render/Mesh.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, AnImpactReachesBothSidesOnceWithTheSpeedBeforeIt) {
    LoadFloor();
    Load(R"(
- name: Pot
  position: [0, 5.5, 0]
  components: {Body: , ContactLog: }
  children: [{name: Shell, components: {BoxCollider: , ContactLog: }}]
)");
    // The unit box starts with its underside at 5.5 - 0.5 = 5, so it falls 5 and lands at sqrt(2 *
    // 9.81 * 5), about 9.9. A velocity read after the impact was resolved would be far from that.
    const float speed = std::sqrt(2.0f * kGravity * 5.0f);
    Get<ContactLog>("Pot").onCollision = [&](const Collision& collision) {
        EXPECT_THAT(collision.normal, IsNear(kUp));
        EXPECT_THAT(collision.relativeVelocity, IsNear(kUp * speed, 0.3f));
        EXPECT_NEAR(collision.point.y, 0.0f, 0.2f);
    };
    Get<ContactLog>("Floor").onCollision = [&](const Collision& collision) {
        EXPECT_THAT(collision.normal, IsNear(-kUp));
        // The collider sits on the child and the body on the parent: otherObject names the body's
        // object, while the log below names the collider's, hence \"hit Shell\".
        EXPECT_EQ(collision.otherObject.Name(), "Pot");
    };
    StepSeconds(4.0f);
    EXPECT_TRUE(BodyOf("Pot").IsSleeping());
    EXPECT_THAT(Heard("Pot"), ElementsAre("hit Floor"));
    EXPECT_THAT(Heard("Shell"), ElementsAre("hit Floor"));
    EXPECT_THAT(Heard("Floor"), ElementsAre("hit Shell"));

    BodyOf("Pot").SetVelocity({3, 0, 0});
    StepSeconds(1.0f);
    EXPECT_THAT(Heard("Pot"), IsEmpty()) << "sliding flickered";
    BodyOf("Pot").SetVelocity({0, 5, 0});
    Step(5);
    EXPECT_THAT(Heard("Pot"), ElementsAre("part Floor"));
}

TEST_F(ContactTest, TheSeamsOfAMeshNeitherTripNorShakeOffWhatSlidesOverThem) {
    auto tiles = std::make_shared<Mesh>();
    // Unit tiles cover x from -2 to 30 and z from -2 to 12, which leaves room for both slides.
    for (int x = -2; x < 30; ++x) {
        for (int z = -2; z < 12; ++z)
            tiles->AddQuad({{x, 0, z}}, {{x, 0, z + 1}}, {{x + 1, 0, z + 1}}, {{x + 1, 0, z}});
    }
    Object::Create("Tiles").AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(tiles); });
    Load(R"(
- {name: Crate, position: [0, 0.8, 0.3], components: {Body: , BoxCollider: {size: 1.5, friction: 0.1}, ContactLog: }}
- {name: Ball, position: [0, 0.55, 6.3], components: {Body: , SphereCollider: , ContactLog: }}
)");
    StepSeconds(1.0f);
    for (const char* name : {"Crate", "Ball"}) {
        const float height = PositionOf(name).y;
        for (int frame = 0; frame < 150; ++frame) {
            // The vertical speed is passed through unchanged, so a bump at a seam still shows in
            // the height. Moving along x and z at once crosses seams in both directions.
            BodyOf(name).SetVelocity({8, BodyOf(name).Velocity().y, 1});
            Step();
            ASSERT_NEAR(PositionOf(name).y, height, 0.03f) << name << " in frame " << frame;
        }
        BodyOf(name).Halt();
        // Covers the landing and the whole slide: a contact lost and found again at a seam would
        // add \"part\" and \"hit\" lines.
        EXPECT_THAT(Heard(name), ElementsAre("hit Tiles")) << name;
    }
}

TEST_F(ContactTest, ATriggerNeedsABodyOfAnyKindOnOneSide) {
    Load(R"(
- {name: Zone, components: {BoxCollider: {isTrigger: true, size: 20}, ContactLog: }}
- {name: Rock, components: {BoxCollider: }}
- {name: Door, position: [3, 0, 0], components: {Body: {isKinematic: true}, BoxCollider: }}
- {name: Aura, position: [6, 0, 0], components: {Body: {isKinematic: true}, SphereCollider: {isTrigger: true}}}
)");
    Time::SetScale(0.0f);
    Step();
    // Rock is inside the zone too but has no body, and neither has Zone, so that pair stays
    // silent. Aura counts although it is a trigger itself.
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Door", "enter Aura")) << "a new scene is looked at without a step";

    Time::SetScale(1.0f);
    // Gaining a body while already inside has to count as entering.
    Find("Rock").AddComponent<Body>([](Body& body) { body.SetKinematic(true); });
    TransformOf("Door").SetPosition({30, 0, 0});
    Step(2);
    EXPECT_THAT(Heard("Zone"), testing::UnorderedElementsAre("exit Door", "enter Rock"));
}

TEST_F(ContactTest, OnlyMovingOutOfATriggerIsAnExit) {
    Load(R"(
- {name: Zone, components: {SphereCollider: {isTrigger: true, radius: 5}, ContactLog: }}
- {name: Holder}
- {name: Node, components: {Body: {useGravity: false}, CapsuleCollider: }}
)");
    Step();
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Node"));

    // The first pass changes body kind, trigger flag, parent, scale and layer together, and the
    // second puts them back. Node stays inside the zone throughout, so none of this may raise an
    // exit or a second enter.
    for (const bool isHeld : {true, false}) {
        BodyOf("Node").SetKinematic(isHeld);
        Get<Collider>("Node").SetTrigger(isHeld);
        TransformOf("Node").SetParent(isHeld ? &TransformOf("Holder") : nullptr);
        TransformOf("Node").SetLocalScale(Vec3(isHeld ? 2.0f : 1.0f));
        Find("Node").SetLayer(isHeld ? 1 : 0);
        StepSeconds(1.0f);
    }
    Get<Collider>("Node").SetEnabled(false);
    Step();
    EXPECT_THAT(Heard("Zone"), IsEmpty());

    Get<Collider>("Node").SetEnabled(true);
    Step();
    Find("Node").Destroy();
    Step(2);
    // The one line comes from enabling the collider again; destroying the object adds no exit.
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Node"));
}

TEST_F(ContactTest, ATriggerGrowsFromNothing) {
    Load(R"(
- {name: Blast, scale: 0, components: {Body: {isKinematic: true}, SphereCollider: {isTrigger: true}, ContactLog: }}
- {name: Far, position: [4, 0, 0], components: {MeshCollider: {mesh: Cube}}}
- {name: Near, position: [2, 0, 0], components: {BoxCollider: }}
)");
    // The sphere's radius is half its scale. Near's face is at 1.5 and Far's at 3.5, so they are
    // reached around sizes 3 and 7, in different steps. The scene lists Far first, so the expected
    // order cannot come from loading.
    for (int size = 0; size < 10; ++size) {
        TransformOf("Blast").SetLocalScale(Vec3(size));
        Step();
    }
    EXPECT_THAT(Heard("Blast"), ElementsAre("enter Near", "enter Far"));
}

TEST_F(ContactTest, APartyDestroyedEarlierInTheStepHasNoMoreEvents) {
    Load(R"(
- {name: Bomb, components: {Body: , BoxCollider: , ContactLog: }}
- {name: Left, position: [-0.99, 0, 0], components: {BoxCollider: , ContactLog: }}
- {name: Right, position: [0.99, 0, 0], components: {BoxCollider: , ContactLog: }}
)");
    // Bomb overlaps both neighbours by 0.01, so both contacts arise in the same step. Destroying
    // it during the first leaves Left its own event but drops the pair with Right.
    Get<ContactLog>("Bomb").onCollision = [](const Collision& collision) { collision.own.GetObject().Destroy(); };
    Step();
    EXPECT_THAT(Heard("Left"), ElementsAre("hit Bomb"));
    EXPECT_THAT(Heard("Right"), IsEmpty());
}

TEST_F(ContactTest, TheSettingsDecideWhichLayersMeet) {
    registry.AddLayer("Ghost", 3);
    registry.AddLayer("Ward", 4);
    // The file and the layers must be in place before Restart, which makes the world that reads
    // them. \"Unheard\" is not registered as a layer by this test and must not spoil the rest of
    // the list.
    WriteContent("settings/physics.yaml", "{gravity: [0, -20, 0], meetsOnly: {Ghost: [Ward, Unheard]}}");
    Restart();
    LoadFloor();
    Load(R"(
- {name: Ghost, position: [0, 0.5, 0], components: {Body: , BoxCollider: }}
- {name: Ward, layer: Ward, position: [0, -6, 0], components: {BoxCollider: }}
)");
    EXPECT_EQ(Physics::Gravity().y, -20.0f);
    ASSERT_TRUE(StepUntil([&] { return BodyOf("Ghost").IsSleeping(); }));
    // The body is asleep on the floor at this point, so the change of layer has to wake it as well
    // as end the contact.
    Find("Ghost").SetLayer(3);
    StepSeconds(2.0f);
    // Ward's top is at -6 + 0.5 = -5.5, and half a box above that is -5. The fall of 5.5 at
    // gravity 20 takes about 0.74 seconds.
    EXPECT_NEAR(PositionOf("Ghost").y, -5.0f, 0.03f);
}

}  // namespace
