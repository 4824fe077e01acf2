/*
 * Pins vector arithmetic, chiefly the edge cases: zero or tiny input, clamping and the sign of
 * angles. Expected values come from easy figures such as the 3-4-5 triangle. The 3D tests fix the
 * axis convention that signed angles depend on.
 */
#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "math_expect.h"

namespace {

using namespace engine;
using engine_math_test::ExpectNear;

TEST(Vector3Basics, CrossFollowsTheLeftHandedAxes) {
    // The three products follow one cycle, right, up, forward; swapping the arguments of any of
    // them flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3Basics, TinyVectorsNormaliseToZero) {
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0.0f, 1e-6f).Normalized(), Vector2::Zero());
    ExpectNear(Vector3(0.0f, 3.0f, 4.0f).Normalized(), {0.0f, 0.6f, 0.8f}, 1e-6f);
    // A length of 1e-6 counts as zero but 2e-5 does not, so the cutoff lies between them. Below
    // it, dividing would only magnify noise.
    Vector3 v(0.0f, 0.0f, 2e-5f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::Forward());
}

TEST(Vector3Basics, AnglesAndSignedAngles) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90.0f, 90.0f},
        {Vector3::Forward(), Vector3::Left(), 90.0f, -90.0f},
        {Vector3::Forward(), Vector3::Back(), 180.0f, 180.0f},
        {Vector3::Forward(), Vector3(1, 0, 1), 45.0f, 45.0f},
        {Vector3::Zero(), Vector3::Right(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
}

TEST(Vector3Basics, ProjectReflectMoveTowardsClamp) {
    // The length of the second vector does not matter: 15 / 25 * 5 = 3. ProjectOnPlane returns
    // what is left over.
    ExpectNear(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0});
    ExpectNear(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4});
    EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::Zero()), Vector3::Zero());
    // The dot product with up is -1, so 2 * up is added to (1, -1, 0).
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0});
    ExpectNear(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3.0f), {3, 0, 0});
    // A step longer than the distance lands exactly on the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // Length 50 is scaled by 0.1 to reach 5; the shorter vector in the next check passes
    // unchanged.
    ExpectNear(Vector3::ClampMagnitude({0, 30, 40}, 5.0f), {0, 3, 4});
    ExpectNear(Vector3::ClampMagnitude({0, 3, 4}, 10.0f), {0, 3, 4});
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), Vector3(-1, -2, -3));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(VectorConversions, DropAndAddComponents) {
    // Widening fills the new component with 0, and narrowing drops the surplus ones.
    const Vector3 v(Vector2(1, 2));
    EXPECT_EQ(v, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    Vector3 w(1, 2, 3);
    // Indexing yields a reference, so writing through it changes z.
    w[2] = 9.0f;
    EXPECT_EQ(w.z, 9.0f);
    EXPECT_EQ(w[1], 2.0f);
}

}  // namespace
