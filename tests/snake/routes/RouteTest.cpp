/*
 * Samples three kinds of route, drives control points through global events, and checks the thread
 * pool that works out route lengths in the background. The fixture gives the routes a common start
 * and end, so one set of expectations fits them. The threaded tests rely on a length being read
 * before its calculation is done: a read returns the last known value, and the new one arrives
 * later from a worker.
 */
#include <chrono>
#include <latch>
#include <thread>

#include "snake/routes/RouteEventManager.h"
#include "snake/routes/RouteHolder.h"
#include "snake/routes/RouteThreadPool.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace QZ;

namespace {

class RouteTest : public WorldTest {
protected:
    RouteTest() {
        registry
            .Add<BezierRouteHolder, SplineRouteHolder, SinRouteHolder, RouteControlPoint, RouteControlPointAnimator>();
        Load(R"(
- {name: A, components: {RouteControlPoint: }}
- {name: B, position: [0, 2, 5], components: {RouteControlPoint: }}
- {name: C, position: [0, 0, 10], components: {RouteControlPoint: }}
- {name: Bezier, components: {BezierRouteHolder: {_routeControlPoints: [A, B, C]}}}
- {name: Spline, components: {SplineRouteHolder: {_routeControlPoints: [A, B, C]}}}
- {name: Sine, components: {SinRouteHolder: {_target: C, _amplitude: 0.5, _height: 3}}}
)");
    }

    Route& RouteOf(std::string_view name) { return Get<RouteHolder>(name).GetRoute(); }
};

TEST_F(RouteTest, EachKindIsSampledFromEndToEnd) {
    // The Bezier route is drawn toward B without reaching it: half of B's height of 2 gives y = 1.
    // The spline passes through B itself, and the sine route rises to its own height of 3.
    const std::pair<const char*, Vec3> middles[] = {{"Bezier", {0, 1, 5}}, {"Spline", {0, 2, 5}}, {"Sine", {1, 3, 5}}};
    for (const auto& [name, middle] : middles) {
        SCOPED_TRACE(name);
        std::array<RoutePoint, 3> points;
        RouteOf(name).UpdateRoute(points);
        EXPECT_THAT(points[0].Position, IsNear(kZero));
        EXPECT_THAT(points[1].Position, IsNear(middle));
        EXPECT_THAT(points[2].Position, IsNear({0, 0, 10}));

        RouteOf(name).ForceUpdate();
        // The straight distance is 10, so a length above 10.1 shows that the bend was measured.
        EXPECT_THAT(RouteOf(name).Length(), testing::AllOf(testing::Gt(10.1f), testing::Lt(13.5f)));
    }

    RouteOf("Spline").NextRoute = &RouteOf("Sine");
    // The gap runs from the spline's end at z = 10 to the sine route's start at the origin. With
    // no previous route the distance is 0.
    EXPECT_NEAR(RouteOf("Spline").NextDistance(), 10.0f, 1e-3f);
    EXPECT_EQ(RouteOf("Spline").PrevDistance(), 0.0f);
}

TEST_F(RouteTest, EventsAnimateControlPointsForAsLongAsTheyExist) {
    WriteContent("sway.yaml", R"(
triggers: [Bite]
states:
  Idle:
  Bite: {tracks: {.: {y: {0: 1}}}}
transitions: [Idle -> Bite if Bite]
)");
    Load("- {name: P, components: {RouteControlPoint: , RouteControlPointAnimator: {_animatorController: sway}}}",
         "More");
    // The event is static and names no object, so the animator has to be listening for it. Its
    // trigger leads to the Bite state, whose track lifts the point to y = 1.
    RouteEventManager::BiteEvent();
    Step(5);
    EXPECT_THAT(Get<RouteControlPoint>("P").RawControlTransform().Position(), IsNear(kUp));

    Find("P").Destroy();
    Step();
    // Raising an event after the animator is gone must not call into the destroyed object.
    RouteEventManager::MoveEvent();
}

using RouteThreadTest = RouteTest;

TEST_F(RouteThreadTest, ABezierLengthCatchesUpWithItsControlPoints) {
    Route& route = RouteOf("Bezier");
    Get<RouteHolder>("Bezier").UpdateRoute();
    const float before = route.Length();

    TransformOf("C").SetPosition({0, 0, 30});
    // This read still gives the old length, as the new one is worked out on another thread. The
    // loop below waits for it, with a deadline so that a lost task fails the test and does not
    // hang it.
    EXPECT_EQ(route.Length(), before);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (route.Length() == before && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_NEAR(route.Length(), 30.1f, 0.2f);
}

TEST_F(RouteThreadTest, ATaskMayOutliveItsRoute) {
    // With a single worker, the latch task queued below holds up whatever is queued after it. A
    // second InitInstance is refused and leaves the running pool as it is.
    ASSERT_TRUE(RouteThreadPool::InitInstance(4, 1));
    EXPECT_FALSE(RouteThreadPool::InitInstance(64, 2));
    const auto gate = std::make_shared<std::latch>(1);
    RouteThreadPool::QueueUserWorkItem([](void* state) { static_cast<std::latch*>(state)->wait(); }, gate);

    const Ref<Route> route = &RouteOf("Bezier");
    // The length is still 0 because its calculation waits behind the gate. The route is destroyed
    // meanwhile, and the task runs after the gate opens, when the Ref no longer leads to a route.
    EXPECT_EQ(route->Length(), 0.0f);
    Find("Bezier").Destroy();
    Step();
    EXPECT_FALSE(route);
    gate->count_down();
    RouteThreadPool::Stop();
}

TEST(RouteThreadPoolTest, EveryTaskRunsOnceThroughASmallRing) {
    constexpr auto kCount = [](void* state) { ++*static_cast<int*>(state); };
    for (const int threads : {1, 4}) {
        std::vector<std::shared_ptr<int>> runs;
        {
            // The ring holds 2 tasks and gets 2000, so EnqueueTask has to wait for room and not
            // drop or overwrite one. Leaving the scope destroys the pool, which must finish the
            // queued tasks before the counters are read.
            RouteThreadPool pool(2, threads);
            // If the exception ended its worker, the run with one thread would have nobody left
            // for the other tasks.
            pool.EnqueueTask([](void*) { throw std::runtime_error("a failing task"); }, nullptr);
            for (int i = 0; i < 2000; ++i) pool.EnqueueTask(kCount, runs.emplace_back(std::make_shared<int>(0)));
        }
        EXPECT_THAT(runs, testing::Each(testing::Pointee(1)));
    }
}

}  // namespace
