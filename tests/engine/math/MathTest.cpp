/*
 * Checks the rotation helpers against the engine's axes, and random integers against a half-open
 * range.
 */
#include "engine/math/Random.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

TEST(MathTest, RotationsFollowTheGamesAxes) {
    EXPECT_THAT(AngleAxis(90, kUp) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    EXPECT_THAT(Euler(90, 0, 90) * kRight, IsNear(kForward));
    EXPECT_THAT(LookRotation(kRight) * kUp, IsNear(kUp));
    // Angles come back between 0 and 360, so a pitch of -10 reads as 350.
    EXPECT_THAT(EulerAngles(Euler(-10, 200, 30)), IsNear({350, 200, 30}, 0.01f));
    // At a pitch of 90, yaw and roll turn about the same axis, so the rotations are compared and
    // not the angles.
    EXPECT_THAT(Euler(EulerAngles(Euler(90, 40, 10))), IsTurnedLike(Euler(90, 40, 10)));
    EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90.0f);
}

TEST(MathTest, DegenerateDirectionsGiveUsableRotations) {
    // The last direction is not zero, but its squared length of 1e-40 is below the smallest normal
    // float.
    const Vec3 directions[] = {kZero, kUp, -kUp, kForward, -kForward, kRight * 1e-20f};
    for (const Vec3& a : directions) {
        for (const Vec3& b : directions) {
            EXPECT_TRUE(IsFinite(LookRotation(a, b)) && IsFinite(FromToRotation(a, b)) && IsFinite(Slerp(a, b, 0.5f)));
            if (Normalized(a) == kZero || Normalized(b) == kZero) continue;
            EXPECT_THAT(LookRotation(a, b) * kForward, IsNear(a));
            EXPECT_THAT(FromToRotation(a, b) * a, IsNear(b));
        }
    }
}

TEST(MathTest, IntegerRangesLeaveOutTheirUpperBound) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
