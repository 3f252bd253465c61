/*
 * Runs coroutines through the queue of EnumeratorExecuteManager, through delays, on a component
 * and as sequences. Pushing just queues a routine; the main thread starts it while stepping a
 * frame. The small routines below turn a wait or a frame into a note, and the tests compare the
 * order of the notes.
 */
#include <thread>

#include "engine/animation/Animator.h"
#include "foundation/routines/DelayInvoker.h"
#include "foundation/routines/EnumeratorExecuteManager.h"
#include "foundation/routines/EnumeratorSequence.h"
#include "foundation/routines/WaitForAnimation.h"
#include "foundation/routines/WaitForFlag.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RoutinesTest = FoundationTest;

// Calls back as soon as it is started, then once a frame, and never ends by itself.
Routine EveryFrame(Callback callback) {
    while (true) {
        callback();
        co_await NextFrame();
    }
}

// Takes whatever can be awaited, so one helper serves frames, flags and animations.
template <class Condition>
Routine After(Condition condition, Callback callback) {
    co_await condition;
    callback();
}

TEST_F(RoutinesTest, ADrainStartsInOrderAndThenStops) {
    const Routine brief = EveryFrame(Note("brief"));
    // The stop is queued before the start, yet the routine still runs once: a drain handles its
    // starts first and its stops after them.
    EnumeratorExecuteManager::PushStop(brief);
    EnumeratorExecuteManager::Push(brief);
    EnumeratorExecuteManager::Push(EveryFrame(Note("lasting")));
    EXPECT_THAT(notes, IsEmpty());
    Step(2);
    EXPECT_THAT(notes, ElementsAre("brief", "lasting", "lasting"));
}

TEST_F(RoutinesTest, AnotherThreadHandsRoutinesToTheMainThread) {
    constexpr int kCount = 200;
    // Creates the updater on the main thread, before the worker begins to push.
    EnumeratorExecuteUpdater::Instance();
    std::vector<std::thread::id> threads;
    // Needs no lock as long as the routines run on one thread, which is what the test verifies.
    const Callback record = [&] { threads.push_back(std::this_thread::get_id()); };
    std::jthread worker([&] {
        for (int i = 0; i < kCount; ++i) EnumeratorExecuteManager::Push(After(NextFrame(), record));
    });
    Step(20);
    worker.join();
    // After the join everything is queued: one frame starts the last routines and the next resumes
    // them past their NextFrame.
    Step(2);
    EXPECT_EQ(threads, std::vector(kCount, std::this_thread::get_id()));
}

TEST_F(RoutinesTest, ADelayCountsScaledTimeAndDiesWithItsOwner) {
    UseFrameTime(0.2f);
    Object& owner = Object::Create("Owner");
    DelayInvoker(0.5f, Note("late"));
    DelayInvoker(&owner, 0.0f, Note("at once"));
    DelayInvoker(&owner, 0.5f, Note("orphan"));
    // 0.4 s pass, short of the 0.5 s delays, while the delay of zero has already fired. The
    // owner's destruction then cancels "orphan".
    Step(2);
    owner.Destroy();
    Time::SetScale(0.0f);
    // Two seconds of frames at scale 0 add nothing; one more frame at scale 1 makes 0.6 s and lets
    // "late" through.
    Step(10);
    EXPECT_THAT(notes, ElementsAre("at once"));
    Time::SetScale(1.0f);
    Step();
    EXPECT_THAT(notes, ElementsAre("at once", "late"));
}

TEST_F(RoutinesTest, WaitsEndWithTheirAnimationOrFlag) {
    Load("[{name: Doll, components: {Animator: {graph: {states: {Idle: , Bow: {length: 1}, Hop: {length: 1}}}}}}]");
    Animator& animator = Get<Animator>("Doll");
    bool isBusy = true;
    animator.StartRoutine(After(WaitForFlag([&] { return isBusy; }), Note("flag")));
    // The wait begins while Idle plays, so it must first see Bow start before it can end. Leaving
    // Bow early for Hop ends it as well.
    animator.StartRoutine(After(WaitForAnimation(&animator, 0, NameHash("Base Layer.Bow")), Note("left")));
    animator.StartRoutine(After(WaitForAnimation(&animator, 0, NameHash("Base Layer.Hop")), Note("played")));
    StepSeconds(2.0f);
    animator.Play("Bow");
    StepSeconds(0.5f);
    EXPECT_THAT(notes, IsEmpty());
    animator.Play("Hop");
    StepSeconds(0.5f);
    isBusy = false;
    // Hop has now played 1.1 s of its length of 1, so its wait ends last, after the flag's.
    StepSeconds(0.6f);
    EXPECT_THAT(notes, ElementsAre("left", "flag", "played"));
}

TEST_F(RoutinesTest, ASequenceTakesItsStepsInTurnUntilAFactoryGivesNothing) {
    EnumeratorSequence sequence(Note("first"));
    // An empty callback is skipped and doesn't end the sequence, unlike the empty routine returned
    // by the factory below.
    sequence.Then(Callback())
        .Then(Note("second"))
        .Then([] { return Seconds(0.5f); })
        .Then(After(NextFrame(), Note("third")))
        .Then([] { return Routine(); })
        .Then(Note("never"));
    EnumeratorExecuteManager::Push(sequence.Run());
    Step();
    EXPECT_THAT(notes, ElementsAre("first"));
    // The half second is used up in these frames, but "third" sits behind a NextFrame of its own
    // and needs one more.
    Step(31);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    Step();
    EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
    EXPECT_TRUE(sequence.IsDone());
    // A sequence can be run once; a second Run throws.
    EXPECT_THROW(sequence.Run(), std::logic_error);
}

TEST_F(RoutinesTest, ASequenceIsDoneOnlyWhenItEndsOnACallback) {
    EnumeratorSequence endsOnRoutine(Note("routine"));
    EnumeratorSequence endsOnCallback(Note("routine"));
    endsOnCallback.Then(Note("callback"));
    EnumeratorExecuteManager::Push(endsOnRoutine.Run());
    EnumeratorExecuteManager::Push(endsOnCallback.Run());
    Step(3);
    EXPECT_THAT(notes, ElementsAre("routine", "routine", "callback"));
    // With nothing but its constructor's step, the sequence has made its note and still isn't
    // done. IsDone therefore can't be read as a general sign that the work is over.
    EXPECT_FALSE(endsOnRoutine.IsDone());
    EXPECT_TRUE(endsOnCallback.IsDone());
}

}  // namespace
