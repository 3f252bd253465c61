/*
 * Checks how MemoryWatch works out memory growth from a run of readings. Each case feeds its
 * readings in order into a new watch and compares the one result at the end, so no state passes
 * between cases.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "replay/MemoryWatch.h"

namespace replay {
namespace {

struct Reading {
    std::int64_t frame;
    const char* place;
    double mib;
};

// An empty growth means that the watch can't judge yet, which is not the same as a growth of 0.
struct Case {
    const char* what;
    std::vector<Reading> readings;
    std::optional<double> growth;
};

// Frames 0 to 1000, reckoned from the halfway point at 500; a place first entered settles in 100 frames.
TEST(MemoryWatch, ReckonsGrowthFromTheHalfwayPointOrFromAPlaceFirstEnteredAfterIt) {
    // The first case gives 51 - 50 = 1, as the 40 from frame 0 lies before halfway. A place
    // entered at 700 sets a new base at 800, so 47 - 46 = 1; at 750 there is no answer yet. ST02
    // in the fifth case was already visited at 200, so the base stays at 500 and the result is 70
    // - 45 = 25.
    const std::vector<Case> cases = {
        {"steady in one place", {{0, "HOME", 40}, {500, "HOME", 50}, {1000, "HOME", 51}}, 1.0},
        {"a leak in one place", {{0, "HOME", 40}, {500, "HOME", 50}, {1000, "HOME", 80}}, 30.0},
        {"enters a new place near the end",
         {{0, "Terms", 28}, {500, "Terms", 28}, {700, "ST01", 45}, {750, "ST01", 46}},
         std::nullopt},
        {"settled in the new place",
         {{500, "Terms", 28}, {700, "ST01", 45}, {800, "ST01", 46}, {1000, "ST01", 47}},
         1.0},
        {"a leak on going back",
         {{0, "HOME", 40}, {200, "ST02", 45}, {500, "HOME", 45}, {700, "ST02", 60}, {1000, "HOME", 70}},
         25.0},
        {"not yet halfway", {{0, "HOME", 40}, {400, "HOME", 80}}, std::nullopt},
    };
    for (const Case& run : cases) {
        MemoryWatch watch(500, 100);
        for (const Reading& reading : run.readings) watch.Observe(reading.frame, reading.place, reading.mib);
        EXPECT_EQ(watch.Growth(), run.growth) << run.what;
    }
}

}  // namespace
}  // namespace replay
