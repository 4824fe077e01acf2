/*
 * Checks that 4x4 matrices agree with the vector and quaternion operations they stand for.
 * Transforms are compared with the same steps done by hand, inverses by multiplying back to
 * identity, and projections by mapping known frustum points. Points are column vectors, so in a
 * product the right-hand matrix acts first.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "math_expect.h"

namespace {

using namespace engine;
using engine_math_test::ExpectNear;

void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

TEST(Matrix4x4Transform, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 pos(1, -2, 3);
    const Quaternion rot = Quaternion::Euler(20, 110, -35);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-4, 2.5f, 7}};
    for (const Vector3& p : points) {
        ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(p, scale));
        // MultiplyPoint also divides by w. Here the last row is (0, 0, 0, 1), so w is 1 and both
        // point methods agree; MultiplyVector leaves the translation out.
        ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(p, scale));
        ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(p, scale));
    }
    EXPECT_EQ(m.GetColumn(3), Vector4(1, -2, 3, 1));
    EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(m.Transpose().GetColumn(3), m.GetRow(3));
}

TEST(Matrix4x4Transform, InverseUndoesTrsAndProjection) {
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 110, -35), {2, 0.5f, 3}),
        Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f),
        Matrix4x4::Perspective(40.0f, 0.5f, 1.0f, 50.0f) * Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}),
    };
    for (const Matrix4x4& m : matrices) {
        ExpectNearMatrix(m * m.Inverse(), Matrix4x4::Identity());
        ExpectNearMatrix(m.Inverse() * m, Matrix4x4::Identity());
    }
    // A zero scale on one axis flattens space and cannot be undone; Inverse reports this with the
    // zero matrix.
    const Matrix4x4 flat = Matrix4x4::TRS({}, Quaternion::Identity(), {1, 0, 1});
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Transform, ProductComposesTransforms) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1});
    const Matrix4x4 b = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(90, 0, 0), {2, 2, 2});
    const Vector3 p(1, 1, 1);
    // Traced for (1, 1, 1): b scales to (2, 2, 2), turns it to (2, -2, 2) and moves it to (2, -2,
    // 7); a turns that to (7, -2, -2) and moves it to (8, 0, 1).
    ExpectNear((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)));
    EXPECT_EQ(a * Matrix4x4::Identity(), a);
}

TEST(Matrix4x4Projection, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60.0f, aspect = 2.0f, zNear = 0.5f, zFar = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    struct Case {
        Vector3 view, clip;
    };
    // The view looks down -z. At depth 10 the top edge is at y = 10 * halfHeight, which maps to 1;
    // the last case sits halfway to the edges at depth 4.
    const Case cases[] = {
        {{0, 0, -zNear}, {0, 0, -1}},
        {{0, 0, -zFar}, {0, 0, 1}},
        {{0, 10 * halfHeight, -10}, {0, 1, 0}},
        {{-10 * halfHeight * aspect, 0, -10}, {-1, 0, 0}},
        {{2 * halfHeight * aspect, -2 * halfHeight, -4}, {0.5f, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 r = p.MultiplyPoint(c.view);
        EXPECT_NEAR(r.x, c.clip.x, 1e-4f);
        EXPECT_NEAR(r.y, c.clip.y, 1e-4f);
        // A clip z of 0 in the table means unchecked. Depth is not linear: at a distance of 10 it
        // is already about 0.91.
        if (c.clip.z != 0.0f) {
            EXPECT_NEAR(r.z, c.clip.z, 1e-4f);
        }
    }
    // These two entries make w equal to -z, the distance in front of the viewer that MultiplyPoint
    // divides by.
    EXPECT_EQ(p(3, 2), -1.0f);
    EXPECT_EQ(p(3, 3), 0.0f);
}

}  // namespace
