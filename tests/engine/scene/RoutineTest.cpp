/*
 * The tests start coroutines on one host component, step the world by hand and compare a log of
 * what finished in which frame. The fixture's small routines await one another, so a "parent"
 * entry shows that control came back through the await. A routine runs up to its first wait inside
 * StartRoutine, which is why entries for frame 0 exist.
 */
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host : public Component {};

class RoutineTest : public WorldTest {
protected:
    void Mark(std::string_view what) { log.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

    Routine Child(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Mark("child");
    }

    Routine After(Routine child) {
        co_await child;
        Mark("parent");
    }

    Routine After(Wait wait, std::string what) {
        co_await wait;
        Mark(what);
    }

    // The action runs before the first wait, so it acts while the call that starts the routine is
    // still under way.
    Routine Do(Callback action) {
        action();
        co_await NextFrame();
        Mark("survived");
    }

    Host& host = Object::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, ParentResumesInTheFrameItsChildEnds) {
    host.StartRoutine(After(Child(0)));
    host.StartRoutine(After(Child(2)));
    Step(3);
    EXPECT_THAT(log, ElementsAre("child@0", "parent@0", "child@2", "parent@2"));
}

TEST_F(RoutineTest, AwaitsARoutineThatIsSteppedAfterIt) {
    Routine other;
    // The awaited routine is taken by reference and read a frame later, once it has been assigned;
    // a copy made at the start would still be the empty one.
    const auto awaitOther = [](Routine& awaited) -> Routine {
        co_await NextFrame();
        co_await awaited;
    };
    host.StartRoutine(After(awaitOther(other)));
    other = host.StartRoutine(Child(2));
    Step(3);
    EXPECT_THAT(log, ElementsAre("child@2", "parent@2"));
}

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    host.StartRoutine(After(Seconds(1.0f), "scaled"));
    host.StartRoutine(After(RealSeconds(1.0f), "real"));
    host.StartRoutine(After(EndOfFrame(), "end"));
    host.StartRoutine(After(NextPhysicsStep(), "physics"));
    Time::SetScale(0.0f);
    Step(10);
    Time::SetScale(1.0f);
    Step(100);
    // A frame lasts 1/60 s. The ten paused frames hold physics back until frame 11 and scaled time
    // until 10 + 60 = 70, while real time is up at 60.
    EXPECT_THAT(log, ElementsAre("end@1", "physics@11", "real@60", "scaled@70"));
}

TEST_F(RoutineTest, IsNotSteppedTwiceInTheFrameItStartsAndCountsThatFrame) {
    host.StartRoutine(After(Child(1)));
    const auto startLate = [](Host& on, Routine late) -> Routine {
        co_await NextPhysicsStep();
        on.StartRoutine(late);
    };
    // This one starts in the middle of frame 1, and that frame counts towards its three: 1, 2, 3.
    host.StartRoutine(startLate(host, After(Countdown(3.0f / 60.0f))));
    Step(5);
    EXPECT_THAT(log, ElementsAre("child@1", "parent@1", "parent@3"));
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
    const Routine child = Child(2);
    Routine parent = host.StartRoutine(After(child));
    parent.Stop();
    parent.Stop();
    Step(3);
    EXPECT_TRUE(child.IsDone());
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(RoutineTest, CanStopItselfOrItsHostFromInside) {
    Routine self;
    host.RestartRoutine(self, After(Do([&] { self.Stop(); })));
    host.StartRoutine(After(Do([&] { host.GetObject().SetActive(false); })));
    host.GetObject().SetActive(true);
    Step(2);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(RoutineTest, OutlivesDisablingButNotDestruction) {
    host.StartRoutine(Child(1));
    host.StartRoutine(Child(2));
    host.SetEnabled(false);
    // Disabling alone stops neither routine. Destruction still lets frame 1 run, so Child(1) logs
    // and Child(2) does not.
    host.DestroyComponent();
    Step(3);
    EXPECT_THAT(log, ElementsAre("child@1"));
}

TEST_F(RoutineTest, AFailureEndsOnlyThatRoutine) {
    host.StartRoutine(After(Do([] { Ref<Object>()->SetActive(true); })));
    host.StartRoutine(Child(1));
    Step(2);
    EXPECT_THAT(log, ElementsAre("child@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Host: used a missing or destroyed engine::Object")));
}

}  // namespace
