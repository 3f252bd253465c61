/*
 * Checks that handlers stored under a state-name hash and an event type run when an Animator
 * leaves a state, or when Invoke is called by hand. The fixture holds one manager and one Counter,
 * and the tests judge the result by how often the Counter was called. Only the first test needs a
 * scene, since its events come from a playing Animator.
 */
#include "core/animation/AnimationEventManager.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace QZ::System;

namespace {

constexpr int kHop = NameHash("Base Layer.Hop");

struct Counter : Tracked {
    void Count() { ++count; }

    int count = 0;
};

class AnimationEventManagerTest : public WorldTest {
protected:
    AnimationEventManager manager;
    Counter counter;
};

TEST_F(AnimationEventManagerTest, HearsAnAnimatorOnceItsTriggerHasTheManager) {
    registry.Add<AnimationEventTrigger>();
    Load(R"(
- name: Frog
  components:
    Animator: {graph: {states: {Idle: , Hop: }, transitions: [Hop -> Idle]}}
    AnimationEventTrigger:
)");
    manager.Attach(kHop, AnimationEventType::Exit, {&counter, &Counter::Count});
    Get<Animator>("Frog").Play(kHop);
    StepSeconds(1.5f);
    EXPECT_EQ(counter.count, 0);

    // The handler has been attached all along; the first Play went unheard because the trigger had
    // no manager to pass the exit to.
    Get<AnimationEventTrigger>("Frog").SetAnimationEventManager(&manager);
    Get<Animator>("Frog").Play(kHop);
    StepSeconds(0.5f);
    EXPECT_EQ(counter.count, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(AnimationEventManagerTest, AOneTimeAttachmentIsUsedUpAndAnOrdinaryOneStays) {
    manager.Attach(kHop, AnimationEventType::Enter, {&counter, &Counter::Count});
    manager.AttachOneTime(kHop, AnimationEventType::Enter, {&counter, &Counter::Count});
    // The first Invoke runs both attachments, 0 to 2. The one-time one is then gone, so later runs
    // add one each: 3, then 4.
    for (const int expected : {2, 3, 4}) {
        manager.Invoke(kHop, AnimationEventType::Enter);
        EXPECT_EQ(counter.count, expected);
    }
    manager.Detach(kHop, AnimationEventType::Enter, {&counter, &Counter::Count});
    manager.Invoke(kHop, AnimationEventType::Enter);
    EXPECT_EQ(counter.count, 4);
}

TEST_F(AnimationEventManagerTest, AOneTimeHandlerAttachedDuringARunWaitsForTheNext) {
    const auto attach = [this] { manager.AttachOneTime(kHop, AnimationEventType::Enter, {&counter, &Counter::Count}); };
    manager.AttachOneTime(kHop, AnimationEventType::Enter, {&counter, attach});
    // Run one only attaches Count (0), run two calls it and uses it up (1), and run three finds
    // nothing left (1).
    for (const int expected : {0, 1, 1}) {
        manager.Invoke(kHop, AnimationEventType::Enter);
        EXPECT_EQ(counter.count, expected);
    }
}

}  // namespace
