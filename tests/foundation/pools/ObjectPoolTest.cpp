/*
 * Rents particle effects from a pool and checks how long they live, whom they follow and what a
 * rental gives when the pool is exhausted. The fixture writes the effect's template and describes
 * the pool in rows, one per kind of object; a rental names its row. Pools are filled at once by
 * Init or spread over frames by InitCoroutine.
 */
#include "engine/particles/ParticleSystem.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/pools/ParticleSystemAutoDisable.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace TembrikLibrary;

namespace {

struct Effects : ObjectPoolManager<ParticleSystemAutoDisable> {
    using ObjectPoolManager::RentalObject;
};

class ObjectPoolTest : public FoundationTest {
protected:
    ObjectPoolTest() {
        // The child decides the lifetime: 0.4 s of delay and 0.1 s of play outlast the parent's
        // 0.2 s.
        WriteContent("puff.yaml", R"(
name: Puff
components: {ParticleSystem: {duration: 0.2, playOnAwake: false}}
children: [{name: Smoke, components: {ParticleSystem: {duration: 0.1, delay: 0.4, playOnAwake: false}}}]
)");
        Load("[{name: Pool, components: {CombineMesh: }}, {name: Target, position: [1, 2, 3]}]");
        // Row 0 holds two puffs; row 1 has no template and no objects.
        rows = {{Resources::Load<Template>("puff"), 2}, {nullptr, 0}};
    }

    std::vector<ObjectPoolParameter> rows;
    Effects effects;
};

TEST_F(ObjectPoolTest, ARentalFollowsItsTargetUntilItsLongestSystemEnds) {
    effects.Init(&TransformOf("Pool"), rows, true);
    const auto puff = effects.RentalObject(0);
    puff->SetFollowTarget(&TransformOf("Target"));
    // At 0.4 s the child is still to finish; at 0.6 s both are over, and the object is switched
    // off and back at the origin.
    StepSeconds(0.4f);
    EXPECT_THAT(puff->GetTransform().Position(), IsNear({1, 2, 3}));
    StepSeconds(0.2f);
    EXPECT_FALSE(puff->GetObject().IsActive());
    EXPECT_THAT(puff->GetTransform().Position(), IsNear(kZero));
}

TEST_F(ObjectPoolTest, AFullPoolRestartsItsFirstObjectWithoutItsOldTarget) {
    effects.Init(&TransformOf("Pool"), rows, true);
    const auto first = effects.RentalObject(0);
    first->SetFollowTarget(&TransformOf("Target"));
    EXPECT_NE(effects.RentalObject(0), first);
    StepSeconds(0.4f);
    // Both puffs are out, so the first is reused. Its clock restarts: 0.4 s later it is still
    // active, though 0.8 s have passed since its first rental, and it stays where it was put.
    EXPECT_EQ(effects.RentalObject(0), first);
    first->GetTransform().SetPosition(kUp);
    StepSeconds(0.4f);
    EXPECT_THAT(first->GetTransform().Position(), IsNear(kUp));
}

TEST_F(ObjectPoolTest, TheRoutineFillsOneObjectAFrame) {
    Get<Component>("Pool").StartRoutine(effects.InitCoroutine(&TransformOf("Pool"), rows, true));
    EXPECT_EQ(TransformOf("Pool").Children().size(), 1u);
    // Row 1 isn't there until the routine gets to it, hence the exception; afterwards it exists
    // but is empty, and a rental gives null.
    EXPECT_THROW(effects.RentalObject(1), std::out_of_range);
    Step(2);
    EXPECT_EQ(TransformOf("Pool").Children().size(), 2u);
    EXPECT_FALSE(effects.RentalObject(1));
}

}  // namespace
