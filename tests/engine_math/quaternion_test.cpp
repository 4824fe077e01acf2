/*
 * Pins the rotation conventions: Euler order and direction, reading angles back, look and from-to
 * rotations, angle measurement and interpolation. Results are mostly judged by what they do to a
 * vector or by the angle to an expected rotation, because q and -q, and different Euler triples,
 * can describe the same turn. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "math_expect.h"

namespace {

using namespace engine;
using engine_math_test::ExpectNear;
using engine_math_test::ExpectSameRotation;

// Euler triples compared per angle, modulo 360.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float toleranceDeg) {
    // DeltaAngle makes 359.999 and 0 differ by 0.001 rather than by almost a full turn.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Mathf::DeltaAngle(actual[i], expected[i]), 0.0f, toleranceDeg)
            << "angle " << i << ": " << actual[i] << " vs " << expected[i];
    }
}

TEST(QuaternionEuler, EachAxisTurnsTheWayTheEngineExpects) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The two-axis cases tell the orders apart. With {90, 90, 0}, X first sends forward to down,
    // which Y leaves alone; Y first would send it to right, which X leaves alone.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        // Z first, then X, then Y: right -> up (Z) -> forward (X) -> right (Y).
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const Case& c : cases) {
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionEuler, ComposesAsYTimesXTimesZ) {
    const Vector3 e(30, 40, 50);
    const Quaternion composed =
        Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
    // In a quaternion product the rightmost factor acts first, so Y * X * Z applies Z, then X,
    // then Y.
    ExpectSameRotation(Quaternion::Euler(e), composed, 1e-3f);
    ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::Up()), 1e-3f);
}

TEST(QuaternionEuler, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 0}, {45, 40, 0}},      {{80, 170, 250}, {80, 170, 250}}, {{0, 180, 0}, {0, 180, 0}},
        {{-80, 5, 355}, {280, 5, 355}},   {{0, 0, -0.001f}, {0, 0, 359.999f}},
        // x beyond 90 reads back as the equivalent turn with x in the lower half.
        {{120, 0, 0}, {60, 180, 180}},    {{180, 0, 0}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half open. In float, a tiny negative angle such as -0.000001 plus 360
            // rounds to exactly 360, which the strict upper check would catch.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        ExpectSameAngles(e, c.out, 2e-3f);
        // Rebuilding from the angles read back proves that the triple belongs together; {120, 0,
        // 0} and {60, 180, 180} share no component yet are one rotation.
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
}

TEST(QuaternionEuler, GimbalPolesPutTheTurnIntoY) {
    struct Case {
        Vector3 in, out;
    };
    // With x at either pole, Y and Z turn about the same line, so only their combination survives.
    // It is all reported in y with z at 0: 30 - 10 = 20 at 90, and 30 + 10 = 40 at -90.
    const Case cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 10}, {90, 20, 0}},   // at x = 90 only y - z is defined
        {{-90, 30, 10}, {270, 40, 0}}, // at x = -90 only y + z is defined
        {{90, 0, 0}, {90, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        // A sine is flat near its peak: an error of 1e-7 there shifts the angle by about 0.026
        // degrees. The limits in this test leave room for that.
        ExpectSameAngles(e, c.out, 0.05f);
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in), 0.1f);
    }
}

TEST(QuaternionEuler, RandomRoundTripsGiveTheSameRotation) {
    for (int i = 0; i < 500; ++i) {
        // The inputs are fixed, not drawn, so a failure repeats. 37 and 360 share no factor, so
        // 500 steps reach each whole degree of x from -180 to 179, both poles included.
        const Vector3 in(static_cast<float>((i * 37) % 360) - 180.0f, static_cast<float>((i * 91) % 720),
                         static_cast<float>((i * 53) % 360));
        const Quaternion q = Quaternion::Euler(in);
        // Compares rotations, not triples, since x beyond 90 reads back as a different triple.
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.05f);
    }
}

TEST(QuaternionLook, LookRotationPointsForwardAndKeepsUp) {
    struct Case {
        Vector3 forward, up;
    };
    // Forward need not have unit length, and the straight up and down cases run parallel to the up
    // hint.
    const Case cases[] = {{{1, 0, 0}, Vector3::Up()},  {{0, 0, -1}, Vector3::Up()},  {{1, 2, 3}, Vector3::Up()},
                          {{0, -1, 0}, Vector3::Up()}, {{0, 1, 0}, Vector3::Up()},   {{1, 0, 0}, {0, 0, 1}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
        const Vector3 up = q * Vector3::Up();
        // The hint only fixes the roll. The resulting up must have no sideways part and must lean
        // towards the hint. When forward and hint are parallel their cross product is zero and
        // sideways has no meaning, so only the forward check applies.
        if (Vector3::Cross(c.up, c.forward).SqrMagnitude() > 1e-6f) {
            EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, c.forward)), 0.0f, 1e-4f);
            EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        }
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0));
    // A zero direction gives no facing, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionLook, FromToRotationMapsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Three pairs are exact opposites. Their cross product is zero and every perpendicular axis
    // would serve, so the test asks only for a unit quaternion that carries one direction onto the
    // other.
    const Case cases[] = {{Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-3, 0, 1}},
                          {Vector3::Up(), Vector3::Up()},         {Vector3::Up(), Vector3::Down()},
                          {Vector3::Right(), Vector3::Left()},    {{0, 0, 2}, {0, 0, -5}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        ExpectNear(q * c.from.Normalized(), c.to.Normalized());
    }
}

TEST(QuaternionAlgebra, InverseUndoesAndAngleAxisRoundTrips) {
    const Quaternion q = Quaternion::Euler(25, -70, 130);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity(), 1e-3f);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(75.0f, {0, 3, 4}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    // The axis comes back with unit length: (0, 3, 4) / 5.
    ExpectNear(axis, {0, 0.6f, 0.8f});
    Quaternion::Identity().ToAngleAxis(angle, axis);
    // The axis is not checked here, as a zero turn does not determine one.
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionAlgebra, AngleAndEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(1, 2, 3), Quaternion::Euler(1, 2, 3)), 0.0f);
    // The dot product of two unit quaternions is the cosine of half the angle between them. For
    // 0.01 degrees that rounds to 1 in float; for 1 degree it is about 0.99996.
    EXPECT_TRUE(Quaternion::Euler(0, 30, 0) == Quaternion::Euler(0, 30.01f, 0));
    EXPECT_TRUE(Quaternion::Euler(0, 30, 0) != Quaternion::Euler(0, 31, 0));
}

// Small turns keep their size: a turn of 1 degree is not read as more, one just above it is.
TEST(QuaternionAlgebra, AngleIsExactForSmallTurns) {
    const Vector3 axes[] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (const Vector3 axis : axes) {
        // An arccosine of a float dot product could not meet this: at 0.01 degrees the dot rounds
        // to 1 and the angle would read 0. The tolerance shrinks with the angle, so at 0.01
        // degrees it is only 1e-8.
        for (const float degrees : {0.01f, 0.5f, 1.0f, 1.001f, 10.0f, 90.0f, 179.0f}) {
            const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
            EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), turn), degrees, degrees * 1e-6f) << degrees;
            EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::Identity()), degrees, degrees * 1e-6f) << degrees;
        }
        // These limits are one-sided, so that a caller comparing with a threshold of 1 degree gets
        // the right answer on either side of it.
        EXPECT_LE(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(1.0f, axis)), 1.0f);
        EXPECT_LE(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.5f, axis)), 0.5f);
        EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(1.0001f, axis)), 1.0f);
    }
    // From any pose, and with the sign of either rotation flipped (the same rotation).
    const Quaternion pose = Quaternion::Euler(10, 20, 30);
    const Quaternion turned = pose * Quaternion::AngleAxis(1.0f, Vector3::Up());
    // Multiplying by the pose adds rounding of its own, hence a fixed tolerance instead of a
    // relative one.
    EXPECT_NEAR(Quaternion::Angle(pose, turned), 1.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(pose, {-turned.x, -turned.y, -turned.z, -turned.w}), 1.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-4f);
}

TEST(QuaternionInterpolation, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    // Slerp clamps t to 1, while the unclamped form carries on past b to 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b, 1e-3f);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), 1e-2f);
    // At the midpoint a normalised component blend equals the arc. Elsewhere the two part: at 0.25
    // the blend gives about 21.6 degrees, the arc 22.5.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    // Both take the short way even when the second quaternion has the opposite sign.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f);

    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0), 1e-3f);
    // The step is in degrees and stops at the target. In the next check the remaining angle is 0,
    // so step divided by angle must not reach the result.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 120.0f), b, 1e-3f);
    ExpectSameRotation(Quaternion::RotateTowards(b, b, 5.0f), b, 1e-3f);
}

}  // namespace
