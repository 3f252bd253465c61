/*
 * Moves the camera around a statue and checks when its head turns along, which depends on both the
 * angle and the receiver's switch.
 */
#include "gimmicks/props/LookAt.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using LookAtTest = GameTest;

TEST_F(LookAtTest, AHeadFollowsTheEyeOnlyWithinItsConeAndWhileSwitchedOn) {
    Load(R"(
- {name: Eye, tag: MainCamera, components: {Camera: }}
- {name: Statue, components: {LookAtEventReceiver: }, children: [{name: Head, components: {LookAt: {_parent: ..}}}]}
)");
    // Puts the eye 10 away at the given yaw and returns the head's rotation one frame later.
    const auto headWithEyeAt = [this](float yaw) {
        TransformOf("Eye").SetPosition(Euler(0, yaw, 0) * kForward * 10.0f);
        Step();
        return TransformOf("Head").Rotation();
    };
    EXPECT_THAT(headWithEyeAt(15), IsTurnedLike(kIdentity));
    Get<QZ::LookAtEventReceiver>("Statue").ActivateLookAt();
    EXPECT_THAT(headWithEyeAt(15), IsTurnedLike(Euler(0, 15, 0)));
    // An eye outside the cone leaves the head as it last was, and so does switching off below;
    // neither turns it back to the front.
    EXPECT_THAT(headWithEyeAt(-25), IsTurnedLike(Euler(0, 15, 0)));
    Get<QZ::LookAtEventReceiver>("Statue").DeactivateLookAt();
    EXPECT_THAT(headWithEyeAt(-10), IsTurnedLike(Euler(0, 15, 0)));
}

}  // namespace
