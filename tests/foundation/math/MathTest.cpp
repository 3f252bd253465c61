/*
 * Checks easing, fuzzy membership, rotation and curves against values worked out by hand. The
 * first three are pure functions and need no world. The curves take their control points from
 * transforms, so their tests use a fixture that creates objects for them and can move these
 * between frames.
 */
#include "foundation/math/Curves.h"
#include "foundation/math/EasingList.h"
#include "foundation/math/Fuzzy.h"
#include "foundation/math/Math.h"
#include "foundation/math/VectorExtensions.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace TembrikLibrary;
using namespace Tuvesk::Vuvorire::Extension;
using Tuvesk::Vuvorire::Math::BezierCurve;
using Tuvesk::Vuvorire::Math::SplineCurve;

namespace {

TEST(EasingTest, EveryKindRunsFromZeroToOneThroughItsOwnShape) {
    using enum EasingList::EasingKind;
    // Walks the enumeration itself, so a newly added kind has its ends checked without a change
    // here. The wider tolerance at 0 leaves room for exponential shapes, where 2^-10 is about
    // 0.00098.
    for (const EnumMember& member : EnumMembers<EasingList::EasingKind>()) {
        const auto kind = static_cast<EasingList::EasingKind>(member.value);
        EXPECT_NEAR(EasingList::Get(0.0f, kind), 0.0f, 1e-3f) << member.name;
        EXPECT_NEAR(EasingList::Get(1.0f, kind), 1.0f, 1e-6f) << member.name;
    }
    // Values between the ends may leave the range 0 to 1, as the elastic and back shapes do.
    // QuartEaseInOut at 0.75 is 1 - 8 * 0.25^4 = 0.96875, and CubicEaseOutIn at 0.25 is half of 1
    // - 0.5^3, or 0.4375.
    const std::tuple<EasingList::EasingKind, float, float> kCases[] = {{Sin, 0.5f, 0.707107f},
                                                                       {QuadEaseIn, 0.5f, 0.25f},
                                                                       {ExpoEaseOut, 0.2f, 0.75f},
                                                                       {CubicEaseOutIn, 0.25f, 0.4375f},
                                                                       {QuartEaseInOut, 0.75f, 0.96875f},
                                                                       {QuintEaseIn, 0.5f, 0.03125f},
                                                                       {CircEaseOut, 0.4f, 0.8f},
                                                                       {SineEaseInOut, 0.25f, 0.353553f},
                                                                       {ElasticEaseOut, 0.15f, 1.353553f},
                                                                       {ElasticEaseInOut, 0.6125f, 1.105112f},
                                                                       {BounceEaseOut, 0.5f, 0.765625f},
                                                                       {BackEaseInOut, 0.25f, -0.099682f}};
    for (const auto& [kind, rate, eased] : kCases)
        EXPECT_NEAR(EasingList::Get(rate, kind), eased, 1e-5f) << EnumName(kind);
}

TEST(FuzzyTest, OnlyThePosersShapesTurnNegativeAndEqualBoundsMakeAStep) {
    namespace Poser = Tuvesk::Vuvorire::Utility::Fuzzy;
    // The last argument turns the slope round: 1 - 2 / 8 = 0.75.
    EXPECT_EQ(Math::Fuzzy::Grade(2, 0, 8, true), 0.75f);
    EXPECT_EQ(Math::Fuzzy::Triangle(2, 0, 1, 3), 0.5f);
    EXPECT_EQ(Math::Fuzzy::Triangle(4, 0, 1, 3), 0.0f);
    EXPECT_EQ(Math::Fuzzy::Trapezoid(1.5f, 0, 1, 2, 3), 1.0f);
    // The poser's triangle isn't clamped past its foot: (0.1 - 0.55) / (0.1 + 0.55) is about
    // -0.69, where Math::Fuzzy would give 0.
    EXPECT_NEAR(Poser::Triangle(0.55f, -1, -0.55f, 0.1f), -0.69f, 0.005f);

    // Equal bounds leave no width to divide by; a value on the bound counts as fully inside.
    EXPECT_EQ(Math::Fuzzy::Grade(1, 1, 1), 1.0f);
    EXPECT_EQ(Math::Fuzzy::Triangle(1, 1, 1, 1), 1.0f);
    EXPECT_EQ(Poser::Trapezoid(2, 1, 1, 1, 1), 0.0f);
}

TEST(VectorExtensionsTest, RotatingAroundAPivotGivesAnOffset) {
    // From the pivot the point lies at (0, -1, 0), and a quarter turn makes that (1, 0, 0). The
    // pivot isn't added back, which would give (2, 1, 0).
    EXPECT_THAT(Vector3Extension::RotateAround({1, 0, 0}, {1, 1, 0}, kForward, 90), IsNear({1, 0, 0}));
}

class CurvesTest : public FoundationTest {
protected:
    // The curve gets transforms rather than positions, so a test can move a point after the curve
    // is built.
    static BezierCurve::Points Place(std::initializer_list<Vec3> positions) {
        BezierCurve::Points points;
        for (const Vec3& position : positions) {
            points.emplace_back(&Object::Create("Point").GetTransform())->SetPosition(position);
        }
        return points;
    }
};

TEST_F(CurvesTest, ABezierCurveIsMeasuredAndWalkedInChords) {
    // The middle weights are 1/4, 1/2 and 1/4, so y is 2 / 2 = 1.
    EXPECT_THAT(BezierCurve(Place({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}})).EvaluateInMainThread(0.5f), IsNear({1, 1, 0}));
    EXPECT_EQ(BezierCurve().EvaluateInMainThread(0.5f), kZero);

    const BezierCurve line(Place({kZero, kRight}));
    // The length is a sum of short chords in floats, hence a value just under 1. The variant for
    // other threads takes plain positions and must add up to exactly the same.
    EXPECT_NEAR(line.CalculateLength(), 0.9999996f, 2e-7f);
    EXPECT_EQ(line.CalculateLengthInSubthread(std::array{kZero, kRight}), line.CalculateLength());
    Vec3 reached;
    // The walk ends at a chord's end, so 0.09 asked for becomes 0.1 reached. A distance beyond the
    // curve stops at rate 1 on the last point.
    EXPECT_NEAR(line.EvaluateWithDistance(0.0f, 0.09f, reached), 0.1f, 1e-5f);
    EXPECT_THAT(reached, IsNear({0.1f, 0, 0}));
    EXPECT_EQ(line.EvaluateWithDistance(0.0f, 5.0f, reached), 1.0f);
    EXPECT_EQ(reached, kRight);
}

TEST_F(CurvesTest, ASplinePassesThroughItsPointsAndFollowsThemOnceAFrame) {
    SplineCurve arch(Place({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}));
    EXPECT_THAT(arch.Evaluate(1.0f / 3.0f), IsNear({1, 1, 0}));
    // This is the height of a natural cubic spline: the second derivative is -1.2 at both inner
    // points, so the middle rises to 1 + 2.4 / 16 = 1.15.
    EXPECT_THAT(arch.Evaluate(0.5f), IsNear({1.5f, 1.15f, 0}));
    arch.ControlPoints().back()->SetPosition({9, 0, 0});
    // The points were already read in this frame, so the move shows after the next step.
    EXPECT_THAT(arch.Evaluate(1.0f), IsNear({3, 0, 0}));
    Step();
    EXPECT_THAT(arch.Evaluate(1.0f), IsNear({9, 0, 0}));
    // A single point spans no curve, and asking for its length throws.
    EXPECT_THROW(SplineCurve(Place({kZero})).Length(), std::logic_error);
}

}  // namespace
