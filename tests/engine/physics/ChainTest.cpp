/*
 * Drives a ChainRig between a fixed hand and a box it has bitten, with each test run at four free
 * lengths. The body's settings are passed in as text, so a test chooses whether the box is loose,
 * hinged or immovable. Swinging and stepping alternate frame by frame, and the worst stretch seen
 * on the way is what gets judged. The last test plays the same run in two worlds and compares the
 * outcomes.
 */
#include "engine/physics/ChainRig.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

constexpr Vec3 kHand{0.0f, 2.0f, 0.0f};

/// The parameter is the free length.
class ChainTest : public PhysicsTest, public testing::WithParamInterface<float> {
protected:
    /// Bites a box on the floor, off its middle.
    ChainRig BiteBox(std::string_view body) {
        LoadFloor();
        // The box is 1.5 deep, so with its middle at the length plus 0.75 its near face lies at z
        // = length. For a length of 3 the middle is at 3.75 and the bite lands on the face at z =
        // 3, 0.4 to the side of the middle and 0.4 above it.
        Load(
            fmt::format("- {{name: Box, position: [0, 0.8, {}], components: {{Body: {}, BoxCollider: {{size: 1.5}}}}}}",
                        GetParam() + 0.75f, body));
        return ChainRig(kHand, BodyOf("Box"), {0.4f, 1.2f, GetParam()});
    }

    /// Swings at full speed and holds there. Returns the worst stretch on the way.
    float Hold(ChainRig& chain, float yaw, float lift, int frames = 120) {
        float stretch = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            chain.Swing(yaw, lift);
            Step();
            stretch = std::max(stretch, chain.Stretch());
        }
        return stretch;
    }
};

TEST_P(ChainTest, DragsAndLiftsACrateWithoutOverStretching) {
    ChainRig chain = BiteBox("{mass: 10, angularDrag: 20}");
    EXPECT_LT(Hold(chain, 40, 0), 1.05f);
    EXPECT_GT(PositionOf("Box").x, 0.4f * GetParam());
    EXPECT_LT(Hold(chain, -20, 40), 1.05f);
    EXPECT_GT(PositionOf("Box").y, 1.0f + 0.4f * GetParam());
    EXPECT_LT(chain.BiteForce(), 3000.0f);
}

TEST_P(ChainTest, TurnsAHingedHandle) {
    // Only rotation about y stays free. The bite is 0.4 beside that axis, which gives the chain a
    // lever to turn the box with.
    ChainRig chain = BiteBox("{mass: 10, angularDrag: 20, freezePosition: xyz, freezeRotation: xz}");
    Hold(chain, -15, 0, 20);
    EXPECT_GT(Angle(TransformOf("Box").Rotation(), kIdentity), 10.0f);
    EXPECT_THAT(PositionOf("Box"), IsNear({0, 0.8f, GetParam() + 0.75f}, 0.01f));
}

TEST_P(ChainTest, PullsHarderOnAFixedTargetTheFurtherItIsSwung) {
    ChainRig chain = BiteBox("{isKinematic: true}");
    Hold(chain, 0, 3);
    float force = chain.BiteForce();
    EXPECT_LT(force, 3000.0f);
    for (const float lift : {15.0f, 30.0f, 45.0f, 65.0f}) {
        Hold(chain, 0, lift);
        EXPECT_GT(chain.BiteForce(), force) << lift;
        // Each lift has to beat the one before it, so the force must rise at every stage.
        force = chain.BiteForce();
    }
    EXPECT_GT(force, 16000.0f);
}

TEST_P(ChainTest, ReelingAgainstAFixedTargetPassesTheBreakingForce) {
    ChainRig chain = BiteBox("{isKinematic: true}");
    // The condition does the work too: each time it is asked, it reels a little more before it
    // reads the force.
    const auto reel = [&] {
        chain.Reel(0.1f);
        return chain.BiteForce() > 50000.0f;
    };
    EXPECT_TRUE(StepUntil(reel, 2.0f));
}

TEST_P(ChainTest, PullingBackOverStretchesALink) {
    ChainRig chain = BiteBox("{isKinematic: true}");
    const auto pull = [&] {
        chain.PullBack(0.1f);
        return chain.Stretch() > 1.05f;
    };
    EXPECT_TRUE(StepUntil(pull, 3.0f));
}

TEST_P(ChainTest, ComesToRestAfterBeingThrashedAboutAndDoesSoTheSameWayEveryTime) {
    std::vector<Mat4> outcomes;
    std::vector<std::unique_ptr<World>> earlier;  // kept, so that the second world has other addresses
    for (int run = 0; run < 2; ++run) {
        ChainRig chain = BiteBox("{mass: 1, angularDrag: 20}");
        for (int i = 0; i < 12; ++i) {
            Load(fmt::format("- {{name: Loose, position: [{}, {}, 4], components: {{Body: , BoxCollider: }}}}",
                             2 + i % 3, 1 + i / 3));
        }
        for (int frame = 0; frame < 400; ++frame) {
            // Yaw flips every 7 frames and lift every 11, so the combined pattern repeats only
            // after 154 frames.
            chain.Swing(frame / 7 % 2 == 0 ? 90.0f : -90.0f, frame / 11 % 2 == 0 ? 60.0f : -40.0f);
            Step();
        }
        // Recorded before the hold and the rest below, which could even out a difference between
        // the runs.
        outcomes.push_back(TransformOf("Box").Matrix());
        Hold(chain, 0, 30);
        EXPECT_TRUE(StepUntil([&] { return chain.IsAtRest(); }, 15.0f));
        EXPECT_LT(chain.Stretch(), 0.05f);

        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // The old world moves into the list instead of being destroyed, so it outlives the chain,
        // which goes at the end of this pass.
        earlier.push_back(std::exchange(world, std::make_unique<World>(registry, settings)));
    }
    EXPECT_TRUE(outcomes[0] == outcomes[1]);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ChainTest, testing::Values(3.0f, 6.0f, 12.0f, 22.0f));

}  // namespace
