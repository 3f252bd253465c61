/*
 * Pushes, pops and blends routes on a RouteMapper and checks where the bones of a small snake end
 * up. The base fixture registers the types and loads the scene, and the derived one initializes
 * the mapper, so a test begins with bones and an empty chain of routes. The range is the head's
 * place on that chain as a share of its length, from 0 at the start to 1 at the end. Tests set it,
 * change the chain, step the world while an animation runs, then read range, events and bone
 * positions. The last test reads material vectors, where the scrollers leave their results.
 */
#include "engine/render/Renderer.h"
#include "keys/TagDef.h"
#include "snake/routes/RouteHolder.h"
#include "snake/routes/RouteMapper.h"
#include "snake/routes/RouteUVScrollers.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace QZ;

namespace {

/// Four bones a unit apart along z, the head deepest, and straight routes along z: an idle one of 4 and a reach of 4
/// on from its end. Two skins slide a property "_Slide".
class RouteMapperScene : public WorldTest {
protected:
    // Types and tags go into the registry before Load, because the scene text refers to them by
    // name.
    RouteMapperScene() {
        registry.Add<SplineRouteHolder, RouteControlPoint, RouteMapper, RouteNode, RouteUVScroller, ToguroUVScroller>();
        registry.AddTag(TagDef::IgnoreSnakeBone);
        registry.AddTag(TagDef::SnakeHeadBone);
        Load(R"(
- {name: A, components: {RouteControlPoint: }}
- {name: B, position: [0, 0, 4], components: {RouteControlPoint: }}
- {name: C, position: [0, 0, 8], components: {RouteControlPoint: }}
- {name: Idle, components: {SplineRouteHolder: {_routeControlPoints: [A, B]}}}
- {name: Reach, components: {SplineRouteHolder: {_routeControlPoints: [B, C]}}}
- {name: Bent, components: {SplineRouteHolder: {_routeControlPoints: [A, D]}}}
- {name: D, position: [4, 0, 0], components: {RouteControlPoint: }}
- name: Snake
  components: {RouteMapper: {_root: Root, _routePrecision: 30}}
  children:
  - name: Root
    children:
    - name: B0
      children:
      - name: B1
        position: [0, 0, 1]
        children:
        - name: Skip
          tag: IgnoreSnakeBone
          children:
          - name: B2
            position: [0, 0, 1]
            children:
            - {name: Head, tag: SnakeHeadBone, position: [0, 0, 1]}
- name: Skin
  components:
    MeshRenderer: {mesh: Cube}
    RouteUVScroller: {_routeMapper: Snake, _scrollScale: 0.5, _propertyName: _Slide}
- name: Coil
  components:
    MeshRenderer: {mesh: Cube}
    ToguroUVScroller: {_scrollSpeed: 0.25, _propertyName: _Slide}
)");
        Step();
    }
};

class RouteMapperTest : public RouteMapperScene {
protected:
    // The base class has loaded the scene and the member below is bound before this body runs, so
    // the mapper already refers to a live component here.
    RouteMapperTest() { mapper.Initialize(); }

    RouteMapper& mapper = Get<RouteMapper>("Snake");

    Route& RouteOf(std::string_view name) { return Get<RouteHolder>(name).GetRoute(); }
    /// Lays the body, and gives the head's position.
    Vec3 Head() {
        mapper.UpdateRoute(false);
        return TransformOf("Head").Position();
    }
    void ExpectAFiniteBody() {
        for (const Ref<Transform>& bone : mapper.Bones()) {
            EXPECT_TRUE(IsFinite(bone->Position())) << bone->GetObject().Name();
            EXPECT_TRUE(IsFinite(bone->Rotation())) << bone->GetObject().Name();
        }
    }

    // Rises evenly from 0 to 1 in one second, so the 1.1 seconds that the tests step in total are
    // enough to finish it.
    AnimationData second{1.0f, Curve::Linear(0.0f, 1.0f)};
};

// Skip is left out of the bones, yet the walk goes on through it to B2. Bones are listed from the
// root and mapping nodes from the head: with 4 bones the scale falls by 1/3 a node, from 1 at
// Node0 to 0 at Node3.
TEST_F(RouteMapperTest, FollowsFirstChildrenPastIgnoredBonesAndNarrowsFromTheHead) {
    ASSERT_EQ(mapper.Bones().size(), 4u);
    EXPECT_EQ(mapper.Bones()[2]->GetObject().Name(), "B2");
    const float scales[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mapper.MappingNodes()[i]->Scale, scales[i], 1e-5f) << i;
        EXPECT_EQ(mapper.MappingNodes()[i]->GetObject().Name(), fmt::format("Node{}", i));
    }
}

TEST_F(RouteMapperTest, LaysTheBodyBackFromTheHeadAlongTheChain) {
    Step();
    mapper.SetRange(0.25f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    EXPECT_EQ(mapper.Range(), 0.25f);  // the first route keeps the range it was given
    // A quarter of the 4-unit chain puts the head at z = 1.
    EXPECT_THAT(Head(), IsNear({0, 0, 1}, 0.02f));
    mapper.SetRange(1.0f);
    EXPECT_THAT(Head(), IsNear({0, 0, 4}));
    // Each node trails the one before by a bone, and the scale draws it toward the start.
    EXPECT_THAT(TransformOf("B2").Position(), IsNear({0, 0, 3 * 2 / 3.0f}, 0.02f));
    // B0 trails the head by 3 bones, 4 - 3 = 1, and its scale of 0 brings that to 0.
    EXPECT_THAT(TransformOf("B0").Position(), IsNear(kZero, 0.02f));

    // A range past the end is stored as 1, and a negative one leaves the head at the default
    // position.
    mapper.SetRange(2.0f);
    EXPECT_EQ(mapper.Range(), 1.0f);
    mapper.SetRange(-0.5f);
    EXPECT_THAT(Head(), IsNear(mapper.DefaultPosition()));
    ExpectAFiniteBody();
}

// Pushing Reach doubles the chain from 4 to 8 units while the head is still at 4, so the range has
// to drop from 1 to 4 / 8 = 0.5, or the head would jump to the new end. The animation then carries
// it up, to about 0.75 after half a second and to exactly 1 when it is over.
TEST_F(RouteMapperTest, AnAnimatedPushRunsTheHeadOutFromTheOldEnd) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    // The handlers are added after Idle went in, so that push is not counted.
    int added = 0;
    int addedOnce = 0;
    mapper.OnAddedRoute.Add([&] { ++added; });
    mapper.OnAddedRouteAtOnce.Add([&] { ++addedOnce; });

    mapper.AddRoute(RouteOf("Reach"), second, false);
    EXPECT_NEAR(mapper.Range(), 0.5f, 0.02f);
    EXPECT_TRUE(mapper.IsMoving());
    StepSeconds(0.5f);
    EXPECT_GT(mapper.Range(), 0.6f);
    EXPECT_TRUE(mapper.IsMoving());
    StepSeconds(0.6f);
    EXPECT_EQ(mapper.Range(), 1.0f);
    EXPECT_FALSE(mapper.IsMoving());
    EXPECT_THAT(Head(), IsNear({0, 0, 8}, 0.02f));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(addedOnce, 1);

    // OnAddedRouteAtOnce drops its handlers after calling them, so a second push raises the first
    // count and leaves this one at 1.
    mapper.AddRoute(RouteOf("Bent"), second, true);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(addedOnce, 1);
}

// The immediate pop comes three frames into a one-second push. It has to end that animation too,
// or IsMoving would stay true with no route left to run out on. What remains is Idle alone, with
// the head at its end.
TEST_F(RouteMapperTest, APopThatCutsAPushShortLetsTheSnakeReactAgain) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    mapper.AddRoute(RouteOf("Reach"), second, false);
    int removed = 0;
    int removedOnce = 0;
    mapper.OnRemovedRoute.Add([&] { ++removed; });
    mapper.OnRemovedRouteAtOnce.Add([&] { ++removedOnce; });
    Step(3);

    EXPECT_EQ(mapper.PopRoute(second, true), &RouteOf("Reach"));
    EXPECT_FALSE(mapper.IsMoving());
    EXPECT_EQ(mapper.Range(), 1.0f);
    EXPECT_EQ(mapper.RouteCount(), 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(removedOnce, 1);
    EXPECT_TRUE(mapper.OnRemovedRouteAtOnce.IsEmpty());

    EXPECT_EQ(mapper.PopRoute(second, true), &RouteOf("Idle"));
    // A pop on an empty chain gives null and raises no event, so the count of removals stays at 2.
    EXPECT_EQ(mapper.PopRoute(second, true), nullptr);
    EXPECT_EQ(removed, 2);
    ExpectAFiniteBody();
}

// An animated pop keeps its route in the chain until the animation ends, so the count is still 2
// after two frames. Pushing Bent completes the pop first, 2 - 1 = 1, and then adds its own route,
// 1 + 1 = 2. Without that, Reach would stay buried in the middle of the chain.
TEST_F(RouteMapperTest, APushWhileAPopIsUnderWayFinishesThePopFirst) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    mapper.AddRoute(RouteOf("Reach"), second, true);
    mapper.PopRoute(second, false);
    Step(2);
    EXPECT_TRUE(mapper.IsMoving());
    EXPECT_LT(mapper.Range(), 1.0f);
    EXPECT_EQ(mapper.RouteCount(), 2);

    mapper.AddRoute(RouteOf("Bent"), second, true);
    EXPECT_EQ(mapper.RouteCount(), 2);
    EXPECT_FALSE(mapper.IsMoving());
    mapper.AddRoute(RouteOf("Reach"), second, true);
    EXPECT_EQ(mapper.RouteCount(), 3);
}

// The head is drawn back from z = 8 to z = 4, where Reach begins, and Reach is then removed. The
// same point is the end of Idle, so the head does not jump when the chain shortens.
TEST_F(RouteMapperTest, TheAnimatedPopEndsAtTheStartOfTheLastRoute) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    mapper.AddRoute(RouteOf("Reach"), second, true);
    mapper.SetRange(0.7f);
    mapper.PopRoute(second, false);
    EXPECT_GT(mapper.Range(), 0.95f);  // it starts from the end, wherever the head was
    StepSeconds(1.1f);
    EXPECT_EQ(mapper.RouteCount(), 1);
    EXPECT_FALSE(mapper.IsMoving());
    EXPECT_THAT(Head(), IsNear({0, 0, 4}, 0.02f));
}

TEST_F(RouteMapperTest, BlendsToTheAlternativeRouteAndBack) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    // The curve stops at 0.8, but the blend must still finish completely. If it stayed at 0.8, the
    // head would rest at (3.2, 0, 0.8), a mix of (0, 0, 4) and (4, 0, 0), and not at the end of
    // Bent.
    const AnimationData shortOfOne{0.5f, Curve::Linear(0.0f, 0.8f)};
    mapper.SetAltRoute(&RouteOf("Bent"), shortOfOne);
    // Asking again for the route that is already being blended in must not disturb the blend.
    mapper.SetAltRoute(&RouteOf("Bent"), shortOfOne);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        mapper.UpdateRoute(true);
        ExpectAFiniteBody();
    }
    EXPECT_THAT(Head(), IsNear({4, 0, 0}, 0.02f));

    mapper.SetAltRoute(nullptr, shortOfOne);
    StepSeconds(0.6f);
    EXPECT_THAT(Head(), IsNear({0, 0, 4}, 0.02f));
}

// There is no second position to mix in, so the head has to stay at z = 4 in each frame of the
// blend and not drift toward the origin.
TEST_F(RouteMapperTest, ABlendWithNoAlternativeRouteKeepsTheBodyOnTheChain) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    mapper.SetAltRoute(nullptr, second);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        EXPECT_THAT(Head(), IsNear({0, 0, 4}, 0.02f));
    }
    ExpectAFiniteBody();
}

// With B moved onto A, the route is 0 units long. A share of that length would be 0 / 0, a NaN
// that would spread to the bones, so the range stays at the 0.6 it was given through both the push
// and the pop.
TEST_F(RouteMapperTest, AChainWithNoLengthHoldsTheBodyAtItsStart) {
    TransformOf("B").SetPosition(kZero);
    RouteControlPoint& b = Get<RouteControlPoint>("B");
    b.RawControlTransform();
    mapper.SetRange(0.6f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    EXPECT_EQ(mapper.Range(), 0.6f);
    mapper.UpdateRoute(true);
    for (const Ref<Transform>& bone : mapper.Bones()) EXPECT_THAT(bone->Position(), IsNear(kZero));
    ExpectAFiniteBody();
    mapper.PopRoute(second, false);
    StepSeconds(1.1f);
    EXPECT_EQ(mapper.Range(), 0.6f);
}

// The scale falls by 1 / (bones - 1) a node, which has no value for a single bone. Initialize logs
// an error and leaves the mapper uninitialized, and UpdateRoute must still be harmless to call on
// it.
TEST_F(RouteMapperTest, ASnakeOfOneBoneIsRefused) {
    Load(R"(
- name: Stub
  components: {RouteMapper: {_root: Root}}
  children: [{name: Root, children: [{name: Only}]}]
)",
         "Stub");
    Step();
    RouteMapper& stub = Get<RouteMapper>("Stub");
    stub.Initialize();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("two bones")));
    EXPECT_FALSE(stub.IsInitialized());
    stub.UpdateRoute(true);
}

TEST_F(RouteMapperTest, TheSkinSlidesByWhatTheChainGainsAndLoses) {
    mapper.SetRange(1.0f);
    mapper.AddRoute(RouteOf("Idle"), second, true);
    Step();
    const auto slide = [&](std::string_view name) {
        return Get<Renderer>(name).OwnMaterial()->GetVector(PropertyId("_Slide"));
    };
    Step();
    const float before = slide("Skin").y;
    // The scroller writes the y component and leaves the others at 0.
    EXPECT_EQ(slide("Skin"), Vec4(0, before, 0, 0));

    mapper.AddRoute(RouteOf("Reach"), second, true);
    Step();
    // Reach adds 4 units to the chain, and with a scroll scale of 0.5 the skin slides by 4 * 0.5 =
    // 2. Popping it gives the same 2 back.
    EXPECT_NEAR(slide("Skin").y, before - 2.0f, 0.01f);
    mapper.PopRoute(second, true);
    Step();
    EXPECT_NEAR(slide("Skin").y, before, 0.01f);

    ToguroUVScroller& coil = Get<ToguroUVScroller>("Coil");
    Get<Renderer>("Coil").OwnMaterial()->SetVector(PropertyId("_Slide"), {1, 2, 3, 4});
    Step(2);
    EXPECT_EQ(slide("Coil"), Vec4(1, 2, 3, 4));  // switched off, it writes nothing
    // The speed is added once a frame: two frames give 2 * 0.25 = 0.5 in w, and one frame in
    // reverse takes it back to 0.25. These values are exact in binary, so they can be compared
    // without a tolerance.
    coil.SetScrollEnabled(true);
    Step(2);
    EXPECT_EQ(slide("Coil"), Vec4(0, 0, 0, 0.5f));  // it writes what it read when it was made
    coil.SetIsReverse(true);
    Step();
    EXPECT_EQ(slide("Coil"), Vec4(0, 0, 0, 0.25f));
}

}  // namespace
