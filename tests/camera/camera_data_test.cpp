/*
 * Pins down the angle arithmetic behind the orbiting camera, without a runtime or scene.
 * CameraData holds yaw, pitch and distance and turns them into a direction, while
 * CameraDataConstrain holds the limits that steps, corrections and direct sets are measured
 * against. A limit pair can allow the arc between min and max or the arc outside it, and a looped
 * axis runs from one end of its arc to the other. Most tests are tables of start values and worked
 * results, with the horizontal limits built by one helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/mathf.h"
#include "player/camera/camera_data.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_type_enum.h"

namespace {

using game::CameraData;
using game::CameraDataConstrain;

TEST(CameraTypeKinds, OnlyTheViewsFromSourceToTargetAreCurved) {
    // Indexed by the enum's numeric value, so reordering CameraTypeEnum or inserting a value
    // shifts these expectations.
    const bool curved[] = {false, false, true, true, false, false, false};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(game::IsCurvedCameraType(static_cast<game::CameraTypeEnum>(i)), curved[i]) << i;
}

TEST(CameraDataUnWrap, TakesWholeTurnsOffAndKeepsValuesInside) {
    struct Case {
        float value, wrap, expected;
    };
    // The sign of the value is kept and a full turn is not reduced to 0: 720 loses one turn and
    // stays at 360, and -1090 + 3 * 360 = -10. A wrap of 0 returns the value unchanged, and a
    // negative wrap counts by its size: 100 - 3 * 30 = 10.
    const Case cases[] = {
        {370.0f, 360.0f, 10.0f},     {-370.0f, 360.0f, -10.0f},  {360.0f, 360.0f, 360.0f},
        {-360.0f, 360.0f, -360.0f},  {720.0f, 360.0f, 360.0f},   {-1090.0f, 360.0f, -10.0f},
        {50.0f, 0.0f, 50.0f},        {0.0f, 360.0f, 0.0f},       {100.0f, -30.0f, 10.0f},
        {45.0f, 40.0f, 5.0f},        {359.0f, 360.0f, 359.0f},   {-30.0f, 20.0f, -10.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraData::UnWrapValue(c.value, c.wrap), c.expected) << c.value << " wrap " << c.wrap;
}

TEST(CameraDataUnWrap, HugeValuesComeBackAtOnceInsideOneTurn) {
    // Taking off one turn at a time would not do here: near 3.4e38 a float is too coarse for
    // subtracting 360 to change it, so such a loop would never end.
    for (float value : {1.0e7f, -1.0e7f, 3.4e38f, -3.4e38f}) {
        const float r = CameraData::UnWrapValue(value, 360.0f);
        EXPECT_TRUE(std::isfinite(r));
        EXPECT_LE(std::fabs(r), 360.0f) << value;
        EXPECT_EQ(r > 0.0f, value > 0.0f);
    }
}

TEST(CameraDataAngles, SettersClampAndFloor) {
    CameraData data;
    // The setter clamps and does not wrap: 400 becomes 359.9999, not 40. The top lies just under
    // 360, so 0 and a full turn are not both stored for the same direction.
    data.SetHorizontalAngle(400.0f);
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 359.9999f);
    data.SetVerticalAngle(-5.0f);
    EXPECT_FLOAT_EQ(data.VerticalAngle(), 0.0f);
    data.SetDistance(0.0f);
    EXPECT_FLOAT_EQ(data.Distance(), 0.001f);
    data.SetAnglePerHeight(0.5f);
    EXPECT_FLOAT_EQ(data.AnglePerHeight(), 1.0f);
    EXPECT_EQ(data.CameraType(), game::CameraTypeEnum::AroundSourceWorld);
}

TEST(CameraDataDirection, TurnsForwardByPitchThenYaw) {
    struct Case {
        float yaw, pitch;
        engine::Vector3 expected;
    };
    const float h = std::sqrt(0.5f);
    // Positive pitch looks down: 90 gives -y, and 315, which is -45, looks up with y and z both at
    // sqrt(0.5). In the last case pitch 45 tilts forward to (0, -h, h), then yaw 90 swings the z
    // part onto x.
    const Case cases[] = {
        {0, 0, {0, 0, 1}},  {90, 0, {1, 0, 0}},     {180, 0, {0, 0, -1}},
        {0, 90, {0, -1, 0}}, {0, 315, {0, h, h}}, {90, 45, {h, -h, 0}},
    };
    for (const Case& c : cases) {
        CameraData data;
        data.SetHorizontalAngle(c.yaw);
        data.SetVerticalAngle(c.pitch);
        const engine::Vector3 d = data.GetDirection();
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(d.z, c.expected.z, 1e-5f);
    }
}

// A constraint with the given horizontal limits (the vertical ones are left at their defaults).
std::shared_ptr<CameraDataConstrain> Horizontal(float min, float max, bool looped, bool outside) {
    auto c = std::make_shared<CameraDataConstrain>();
    // The max is opened fully first because the min setter holds its value at the current max.
    // With the default max of 50, a min of 70 would be stored as 50.
    c->SetAngleHorizontalMax(359.9999f);
    c->SetAngleHorizontalMin(min);
    c->SetAngleHorizontalMax(max);
    c->SetAngleHorizontalLooped(looped);
    c->SetAngleHorizontalOutside(outside);
    return c;
}

TEST(CameraDataConstraint, DragStepsFollowTheArcAndItsEnds) {
    struct Case {
        float min, max;
        bool looped, outside;
        float start, step, expected;
    };
    // When looped, the overshoot past one end is counted on from the other: 70 + 30 = 100 is 20
    // over 80, so it lands on 20 + 20 = 40. On the outside arc the ends swap roles: 20 + 20 = 40
    // is 10 past 30 and continues at 300 + 10 = 310.
    const Case cases[] = {
        // A full turn, looped: past the top continues from 0, and the reverse.
        {0.0f, 359.9999f, true, false, 359.0f, 3.0f, 2.0001f},
        {0.0f, 359.9999f, true, false, 1.0f, -3.0f, 357.9999f},
        // Not looped: the yaw stops at the ends.
        {0.0f, 359.9999f, false, false, 359.0f, 3.0f, 359.9999f},
        {0.0f, 359.9999f, false, false, 1.0f, -3.0f, 0.0f},
        {20.0f, 80.0f, false, false, 70.0f, 30.0f, 80.0f},
        // Inside, looped on a partial arc: leaves one end, enters at the other.
        {20.0f, 80.0f, true, false, 70.0f, 30.0f, 40.0f},
        {20.0f, 80.0f, true, false, 30.0f, -30.0f, 60.0f},
        // Outside 30..300: only through 300..360..30.
        {30.0f, 300.0f, false, true, 350.0f, 20.0f, 10.0f},
        {30.0f, 300.0f, false, true, 10.0f, 40.0f, 30.0f},
        {30.0f, 300.0f, false, true, 310.0f, -40.0f, 300.0f},
        {30.0f, 300.0f, true, true, 20.0f, 20.0f, 310.0f},
        {30.0f, 300.0f, true, true, 310.0f, -20.0f, 20.0f},
        // A step of more than a turn counts by its remainder.
        {0.0f, 359.9999f, false, false, 100.0f, 370.0f, 110.0f},
    };
    for (const Case& c : cases) {
        CameraData data;
        data.SetHorizontalAngle(c.start);
        const auto constraint = Horizontal(c.min, c.max, c.looped, c.outside);
        data.UpdateWithConstraint(c.step, 0.0f, constraint.get());
        EXPECT_NEAR(data.HorizontalAngle(), c.expected, 1e-3f)
            << c.min << ".." << c.max << (c.looped ? " looped" : "") << (c.outside ? " outside" : "") << " from "
            << c.start << " by " << c.step;
    }
}

TEST(CameraDataConstraint, AnAxisWithoutSpanNeverMovesByDragging) {
    // With min equal to max, a looped axis has no arc to go round, so the 25 degree step must be
    // dropped.
    auto constraint = Horizontal(40.0f, 40.0f, true, false);
    constraint->SetHorizontalDefault(40.0f);
    CameraData data;
    data.SetHorizontalAngle(constraint->HorizontalDefault());
    data.UpdateWithConstraint(25.0f, 0.0f, constraint.get());
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 40.0f);
    EXPECT_FLOAT_EQ(constraint->HorizontalSpan(), 0.0f);
}

TEST(CameraDataConstraint, WithoutConstraintStepsWrapAroundTheCircle) {
    CameraData data;
    data.SetHorizontalAngle(350.0f);
    data.SetVerticalAngle(5.0f);
    // A null constraint means a free circle on both axes, so 5 - 10 = -5 is stored as 355 rather
    // than stopped at 0.
    data.UpdateWithConstraint(20.0f, -10.0f, nullptr);
    EXPECT_NEAR(data.HorizontalAngle(), 10.0f, 1e-4f);
    EXPECT_NEAR(data.VerticalAngle(), 355.0f, 1e-4f);
}

TEST(CameraDataConstraint, ConsistencyPullsAnglesToTheNearerEnd) {
    struct Case {
        float min, max;
        bool outside;
        float angle, expected;
    };
    // The midpoint of the forbidden gap decides the end. Outside 30..300 it is (30 + 300) / 2 =
    // 165, so 200 goes up to 300. For an inside arc the gap runs through 360, so an angle below
    // min is compared after adding 360.
    const Case cases[] = {
        {30.0f, 300.0f, true, 100.0f, 30.0f},  // 100 <= 165
        {30.0f, 300.0f, true, 200.0f, 300.0f},
        {30.0f, 300.0f, true, 350.0f, 350.0f},  // already allowed
        {20.0f, 80.0f, false, 350.0f, 20.0f},   // 350 > (20 + 360 + 80) / 2 = 230
        {20.0f, 80.0f, false, 100.0f, 80.0f},
        {20.0f, 80.0f, false, 10.0f, 20.0f},  // 10 + 360 > 230
        {20.0f, 80.0f, false, 50.0f, 50.0f},
    };
    for (const Case& c : cases) {
        CameraData data;
        data.SetHorizontalAngle(c.angle);
        const auto constraint = Horizontal(c.min, c.max, false, c.outside);
        data.SetConsistentWithConstraint(constraint.get());
        EXPECT_FLOAT_EQ(data.HorizontalAngle(), c.expected) << c.angle;
    }
}

TEST(CameraDataConstraint, AnglesAreTakenOnlyInsideTheAllowedRange) {
    const auto constraint = Horizontal(30.0f, 300.0f, false, true);
    CameraData data;
    data.SetHorizontalAngle(10.0f);
    // A forbidden angle is ignored, not pulled to the nearest limit: 100 lies in the gap 30..300,
    // so the old 10 stays.
    data.setAnglesIfPossibleRangeHorizontal(100.0f, constraint.get());
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 10.0f);
    data.setAnglesIfPossibleRangeHorizontal(320.0f, constraint.get());
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 320.0f);
    // Without a constraint this setter does nothing, unlike UpdateWithConstraint, which then turns
    // freely.
    data.setAnglesIfPossibleRangeHorizontal(0.0f, nullptr);
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 320.0f);
    // The vertical default limits are 0..50 inside.
    data.setAnglesIfPossibleRangeVertical(60.0f, constraint.get());
    EXPECT_FLOAT_EQ(data.VerticalAngle(), 0.0f);
    data.setAnglesIfPossibleRangeVertical(25.0f, constraint.get());
    EXPECT_FLOAT_EQ(data.VerticalAngle(), 25.0f);
}

TEST(CameraDataConstrainAsset, LimitsStayOrderedAndDefaultsStayOnTheArc) {
    CameraDataConstrain c;
    // Each limit is checked against the other one as it stands at the time of the call, so the
    // order of the setter calls decides what is stored.
    c.SetAngleHorizontalMin(70.0f);  // above the max of 50: held at the max
    EXPECT_FLOAT_EQ(c.AngleHorizontalMin(), 50.0f);
    c.SetAngleHorizontalMin(10.0f);
    c.SetAngleHorizontalMax(5.0f);  // below the min: held at the min
    EXPECT_FLOAT_EQ(c.AngleHorizontalMax(), 10.0f);
    c.SetAngleHorizontalMax(500.0f);
    EXPECT_FLOAT_EQ(c.AngleHorizontalMax(), 359.9999f);

    c.SetAngleVerticalMin(0.0f);
    c.SetAngleVerticalMax(80.0f);
    c.SetVerticalDefault(100.0f);
    EXPECT_FLOAT_EQ(c.VerticalDefault(), 80.0f);

    c.SetAngleHorizontalMin(30.0f);
    c.SetAngleHorizontalMax(300.0f);
    c.SetAngleHorizontalOutside(true);
    // The outside arc is what the inside leaves of the circle: 360 - (300 - 30) = 90.
    EXPECT_FLOAT_EQ(c.HorizontalSpan(), 90.0f);
    struct Case {
        float value, expected;
    };
    // A default inside the forbidden gap goes to the upper limit here: 100 becomes 300, although
    // SetConsistentWithConstraint pulls the same angle to 30. The limits themselves count as
    // allowed.
    for (const Case& k : {Case{100.0f, 300.0f}, Case{10.0f, 10.0f}, Case{320.0f, 320.0f}, Case{30.0f, 30.0f}}) {
        c.SetHorizontalDefault(k.value);
        EXPECT_FLOAT_EQ(c.HorizontalDefault(), k.expected) << k.value;
    }
}

}  // namespace
