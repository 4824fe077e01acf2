/*
 * Checks positions, normals and rotations along a path of game objects, then two small value
 * types. A curve is cut into segments of three points, start, control and end, with neighbours
 * sharing an end point. Evaluation multiplies the phase by the stored curve length and looks for
 * the segment that reaches that distance, so tests set or measure the length first. With only two
 * points the path is a straight blend and needs no length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "foundation/bezier_curve.h"
#include "foundation/min_max_value.h"
#include "foundation/normalized_xy_curve.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::BezierCurve;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct PointSpec {
    Vector3 position;
    Vector3 euler;
};

class BezierCurveTest : public ::testing::Test {
protected:
    // Must stay above curve: members are initialised in declaration order, and the initialiser of
    // curve already creates objects.
    engine::Runtime rt;
    BezierCurve* curve = engine::GameObject::Create("Path")->AddComponent<BezierCurve>();
    std::vector<engine::GameObject*> points;

    // Appends to points on each call, whereas the curve receives only the new objects. After a
    // second Build, indices into points and into the curve no longer match.
    void Build(std::initializer_list<PointSpec> specs) {
        std::vector<engine::Ref<engine::GameObject>> refs;
        for (const auto& s : specs) {
            auto* go = engine::GameObject::Create("p", curve->transform());
            go->transform()->SetPosition(s.position);
            go->transform()->SetRotation(Quaternion::Euler(s.euler));
            points.push_back(go);
            refs.emplace_back(go);
        }
        curve->SetPoints(std::move(refs));
    }

    struct Result {
        Vector3 position, normal;
        Quaternion rotation;
    };
    Result At(float phase) {
        Result r;
        // Normal and rotation are filled in through reference parameters; 10 is the number of
        // samples per segment.
        r.position = curve->EvaluatePositionOnCurve(phase, r.normal, r.rotation, 10);
        return r;
    }
};

TEST_F(BezierCurveTest, TwoPointsInterpolateLinearlyAndClampThePhase) {
    Build({{{0, 0, 0}, {0, 0, 0}}, {{4, 2, 0}, {0, 0, 90}}});
    const Result mid = At(0.5f);
    ExpectNear(mid.position, {2, 1, 0});
    // The up vectors are (0, 1, 0) and, after the 90 degree roll, (-1, 0, 0); their average is
    // (-0.5, 0.5, 0).
    ExpectNear(mid.normal, Vector3(-0.5f, 0.5f, 0).Normalized());
    EXPECT_TRUE(mid.rotation == Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f));
    ExpectNear(At(-3.0f).position, {0, 0, 0});
    ExpectNear(At(7.0f).position, {4, 2, 0});
}

TEST_F(BezierCurveTest, EvenlySpacedSegmentAtHalfPhaseGivesTheControlPoint) {
    Build({{{0, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, 90, 0}}, {{2, 0, 0}, {0, 0, 90}}});
    curve->SetCurveLength(2.0f);
    const Result mid = At(0.5f);
    // 0.25 * 0 + 0.5 * 1 + 0.25 * 2 = 1. The curve meets its control point only because that lies
    // midway between the ends.
    ExpectNear(mid.position, {1, 0, 0});
    ExpectNear(mid.normal, Vector3(-0.5f, 0.5f, 0).Normalized());  // up of points 0 and 2 only
    EXPECT_TRUE(mid.rotation == Quaternion::Euler(0, 90, 0));
}

TEST_F(BezierCurveTest, TargetsPickTheSegmentThatReachesThem) {
    Build({{{0, 0, 0}, {}}, {{1, 0, 0}, {}}, {{2, 0, 0}, {0, 90, 0}}, {{3, 0, 0}, {}}, {{4, 0, 0}, {0, 180, 0}}});
    curve->SetCurveLength(4.0f);
    struct Case {
        // Two segments of length 2. Phase 0.49 targets 1.96, still in the first; 0.51 targets
        // 2.04, in the second.
        float phase;
        Vector3 position;
    } cases[] = {{0.0f, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.49f, {1.96f, 0, 0}}, {0.51f, {2.04f, 0, 0}}, {0.75f, {3, 0, 0}}};
    for (const auto& c : cases) ExpectNear(At(c.phase).position, c.position, 1e-3f);
    // Distance 1.996 is 0.998 of the first segment. Over its second half the rotation blends from
    // control to end point, so the factor is (0.998 - 0.5) * 2 = 0.996.
    EXPECT_TRUE(At(0.499f).rotation == Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.996f));
}

TEST_F(BezierCurveTest, StoredLengthBeyondTheEvaluatedSumEndsAtTheLastSegmentEnd) {
    // Measured with 15 samples per segment, the stored length exceeds evaluation's 10-sample sum.
    Build({{{0, 0, 0}, {}}, {{1, 3, 0}, {}}, {{2, 0, 0}, {0, 45, 0}}, {{9, 9, 9}, {}}});
    // More samples follow the bend more closely and give a longer sum, so phase 1 asks for more
    // distance than evaluation finds. The fourth point completes no segment and must not be
    // reached.
    curve->MeasureCurveLength();
    const Result end = At(1.0f);
    ExpectNear(end.position, {2, 0, 0}, 0.0f);
    EXPECT_TRUE(end.rotation == Quaternion::Euler(0, 45, 0));
    ExpectNear(end.normal, Quaternion::Euler(0, 45, 0) * Vector3::Up());
    curve->SetCurveLength(100.0f);
    ExpectNear(At(0.9f).position, {2, 0, 0}, 0.0f);
}

TEST_F(BezierCurveTest, DegenerateCurves) {
    Build({{{5, 5, 5}, {0, 30, 0}}});
    Result r = At(0.3f);
    // A single point makes no path: its own position and rotation are ignored in favour of neutral
    // values.
    ExpectNear(r.position, {0, 0, 0}, 0.0f);
    ExpectNear(r.normal, {0, 1, 0}, 0.0f);
    EXPECT_TRUE(r.rotation == Quaternion::Identity());

    Build({{{1, 1, 1}, {}}, {{2, 5, 1}, {}}, {{3, 1, 1}, {}}});  // 4 points now, stored length 0
    // Index 0 still belongs to the first Build, so the three new objects start at 1.
    curve->SetPoints({points[1], points[2], points[3]});
    // Any phase times a length of 0 is distance 0, the start of the path.
    for (float phase : {0.0f, 0.5f, 1.0f}) ExpectNear(At(phase).position, {1, 1, 1}, 0.0f);
}

TEST_F(BezierCurveTest, LostPointsAreDroppedInsteadOfReadAndStartRenamesThePoints) {
    Build({{{0, 0, 0}, {}}, {{1, 0, 0}, {}}, {{7, 7, 7}, {}}, {{2, 0, 0}, {}}, {{4, 0, 0}, {}}});
    // The raw pointer stays in points but must not be read again. Later objects keep their index
    // there while moving up one place in the curve.
    engine::DestroyImmediate(points[2]);
    rt.Step(0.02f);
    ASSERT_EQ(curve->Points().size(), 4u);
    EXPECT_EQ(points[0]->name(), "Start P:0");
    EXPECT_EQ(points[1]->name(), "P:1");
    EXPECT_EQ(points[3]->name(), "P:2");
    EXPECT_EQ(points[4]->name(), "End P:3");

    engine::DestroyImmediate(points[4]);
    curve->SetCurveLength(2.0f);
    // No Step runs after the second loss, so evaluation has to cope with it alone. The points left
    // are at 0, 1 and 2.
    ExpectNear(At(0.5f).position, {1, 0, 0});
    EXPECT_EQ(curve->Points().size(), 3u);
}

TEST_F(BezierCurveTest, SegmentPointsAreClamped) {
    const int cases[][2] = {{1, 2}, {2, 2}, {15, 15}, {50, 50}, {80, 50}};
    for (const auto& c : cases) {
        curve->SetSegmentPoints(c[0]);
        EXPECT_EQ(curve->SegmentPoints(), c[1]) << c[0];
    }
}

TEST(NormalizedXYCurveTest, ScalesBothAxesAndKeepsItsBounds) {
    game::NormalizedXYCurve curve(2.0f, 10.0f);
    // x is divided by its maximum and the result multiplied by the y maximum: 1 / 2 * 10 = 5.
    // Input past the maximum holds the end value.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.0f), 10.0f);
    curve.SetMax_X(0.0f);
    // The x maximum is a divisor, so it is kept at 0.001 or more; the constructor applies the same
    // floor, as flat shows.
    EXPECT_FLOAT_EQ(curve.Max_X(), 0.001f);
    curve.SetMax_Y(-3.0f);
    EXPECT_FLOAT_EQ(curve.Max_Y(), 0.0f);
    EXPECT_FLOAT_EQ(game::NormalizedXYCurve().Evaluate(0.25f), 0.25f);
    game::NormalizedXYCurve flat(engine::AnimationCurve::Constant(0, 1, 0.5f), -1.0f, 4.0f);
    EXPECT_FLOAT_EQ(flat.Max_X(), 0.001f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.0005f), 2.0f);
}

TEST(MinMaxValueTest, MinimumStaysAtOrBelowMaximum) {
    game::MinMaxValue v;
    v.SetMax(5.0f);
    v.SetMin(2.0f);
    v.SetMax(1.0f);
    // The setter being called gives way: the maximum stops at the existing minimum, which does not
    // move.
    EXPECT_FLOAT_EQ(v.Max(), 2.0f);
    v.SetMax(5.0f);
    v.SetMin(7.0f);
    EXPECT_FLOAT_EQ(v.Min(), 5.0f);
}

}  // namespace
