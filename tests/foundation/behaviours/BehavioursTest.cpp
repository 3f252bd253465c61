/*
 * These tests run small reusable behaviours in a loaded scene and compare what they report or
 * where they leave their object. Events are gathered as strings in notes, so one comparison covers
 * their number and their order.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/behaviours/AnimRestore.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "foundation/behaviours/CountDown.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace TembrikLibrary;
using namespace Tuvesk::Vuvorire::Utility;
using testing::ElementsAre;

namespace {

using BehavioursTest = FoundationTest;

TEST_F(BehavioursTest, ACountDownReportsEverySecondAndThenItsEnd) {
    Load("[{name: Clock, components: {CountDown: }}]");
    Step();
    CountDown& clock = Get<CountDown>("Clock");
    clock.OnChangeValueEventAdd(&clock, [this](int second) { notes.push_back(std::to_string(second)); });
    clock.OnCompleteEventAdd(&clock, Note("end"));
    clock.StartTimer(3.0f, 0.0f);
    // Runs two seconds past the end, so a further report would show up in the notes.
    StepSeconds(5.0f);
    EXPECT_THAT(notes, ElementsAre("3", "2", "1", "0", "end"));
}

TEST_F(BehavioursTest, RotateTurnsItsCountAboutTheWorldsAxisOrItsOwn) {
    Load(R"(
- {name: World, rotation: [90, 0, 0], components: {Rotate: {_loopCount: 3, _duration: 0.2}}}
- {name: Own, rotation: [90, 0, 0], components: {Rotate: {_loopCount: 0, _duration: 0.2, _isLocal: true}}}
)");
    StepSeconds(2.0f);
    // Three turns of 30 degrees make 90. A turn multiplied from the left is about the world's
    // axis, one from the right about the object's own; the initial tilt makes the two differ.
    EXPECT_THAT(TransformOf("World").Rotation(), IsTurnedLike(AngleAxis(90, kUp) * Euler(90, 0, 0)));
    // A loop count of 0 still turns once.
    EXPECT_THAT(TransformOf("Own").Rotation(), IsTurnedLike(Euler(90, 0, 0) * AngleAxis(30, kUp)));
}

TEST_F(BehavioursTest, AnAnimationResumesWhereItWasHidden) {
    Load("[{name: Doll, components: {AnimRestore: , Animator: {graph: {states: {Idle: , Bow: {length: 2}}}}}}]");
    Animator& animator = Get<Animator>("Doll");
    animator.Play("Bow");
    StepSeconds(1.0f);
    Get<AnimRestore>("Doll").Save();
    Find("Doll").SetActive(false);
    // Saving again while hidden must not replace the state that was saved while the animation was
    // visible.
    Get<AnimRestore>("Doll").Save();
    Find("Doll").SetActive(true);
    Get<AnimRestore>("Doll").Restore();
    Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Bow"));
    // One second into a state of length 2 is 0.5; the tolerance leaves room for the frame stepped
    // after restoring.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.03f);
}

TEST_F(BehavioursTest, ContactsAreReportedFromEnterToExit) {
    Load(R"(
- {name: Zone, components: {BoxCollider: {isTrigger: true}, ContactEventNotificator: }}
- {name: Hand}
- name: Ball
  components:
    Body: {isKinematic: true}
    SphereCollider:
    SyncTransform: {_target: Hand}
    InertiaTensorResetter: {_centerOfGravity: Weight}
  children: [{name: Weight, position: [0, -0.25, 0]}]
)");
    auto& zone = Get<ContactEventNotificator>("Zone");
    int stays = 0;
    zone.OnEnter.Add([this](Object& other) { notes.push_back("+" + other.Name()); });
    zone.OnExit.Add([this](Object& other) { notes.push_back("-" + other.Name()); });
    zone.OnStay.Add([&] { ++stays; });
    // The first three steps let a change reach the physics and are not counted. After them a
    // lasting contact gives one stay per step, hence 10 or 0.
    const auto countStays = [&] {
        Step(3);
        stays = 0;
        Step(10);
        return stays;
    };

    EXPECT_EQ(countStays(), 10);
    EXPECT_THAT(Get<Body>("Ball").WorldCenterOfMass(), IsNear({0, -0.25f, 0}));
    // Moving the hand is enough, since the ball follows it through SyncTransform.
    TransformOf("Hand").SetPosition({9, 0, 0});
    EXPECT_EQ(countStays(), 0);
    TransformOf("Hand").SetPosition(kZero);
    EXPECT_EQ(countStays(), 10);
    // Disabling the collider ends the stays but reports no exit, so the notes finish with an
    // enter.
    Get<Collider>("Ball").SetEnabled(false);
    EXPECT_EQ(countStays(), 0);
    EXPECT_THAT(notes, ElementsAre("+Ball", "-Ball", "+Ball"));
}

}  // namespace
