/*
 * Checks planes, boxes, rectangles and rays against distances worked out by hand, with weight on
 * the borders: parallel rays, touching boxes, flat boxes and origins inside. A ray's direction is
 * normalised when it is built, so the expected distances are true lengths even where the direction
 * given is not of length one.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "math_expect.h"

namespace {

using namespace engine;
using engine_math_test::ExpectNear;

TEST(PlaneGeometry, RaycastDistanceSideAndClosestPoint) {
    const Plane floor(Vector3::Up(), Vector3(0, 2, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // A ray that misses still reports a value: negative when the plane lies behind it, 0 when
    // parallel. The last ray rises 2 units at 45 degrees, so its length is 2 * √2 = 2.828427.
    const Case cases[] = {
        {Ray({0, 5, 0}, {0, -1, 0}), true, 3.0f},
        {Ray({0, 5, 0}, {0, 1, 0}), false, -3.0f},    // plane behind the origin
        {Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},     // parallel
        {Ray({0, 0, 0}, {0, 1, 1}), true, 2.828427f}, // from below, at 45 degrees
    };
    for (const Case& c : cases) {
        // A start value that no row expects, so a call that left it untouched would fail the
        // check.
        float enter = 123.0f;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({3, 7, 1}), 5.0f);
    EXPECT_TRUE(floor.GetSide({0, 3, 0}));
    EXPECT_FALSE(floor.GetSide({0, 1, 0}));
    ExpectNear(floor.ClosestPointOnPlane({3, 7, 1}), {3, 2, 1});

    // The order of the points sets the side the normal faces: (0,0,1) cross (1,0,0) is up. The
    // distance is minus the dot product of normal and point, so -1 for a plane at height 1.
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    ExpectNear(fromPoints.normal, Vector3::Up());
    EXPECT_NEAR(fromPoints.distance, -1.0f, 1e-6f);
}

TEST(BoundsRay, IntersectRayCases) {
    const Bounds box({0, 0, 10}, {2, 2, 2});  // spans z 9..11
    const Bounds flat({0, 0, 10}, {2, 2, 0}); // zero thickness in z
    struct Case {
        const char* name;
        const Bounds& bounds;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray reaches z = 9 at x = 0, after 9 * √2 = 12.727922. From inside, the distance
    // is that of the entry face behind the origin, 9 - 10 = -1. A ray along an edge counts as a
    // hit.
    const Case cases[] = {
        {"straight ahead", box, Ray({0, 0, 0}, {0, 0, 1}), true, 9.0f},
        {"from behind the box", box, Ray({0, 0, 20}, {0, 0, -1}), true, 9.0f},
        {"pointing away", box, Ray({0, 0, 0}, {0, 0, -1}), false, 0.0f},
        {"passing beside", box, Ray({2, 0, 0}, {0, 0, 1}), false, 0.0f},
        {"grazing an edge", box, Ray({1, 0, 0}, {0, 0, 1}), true, 9.0f},
        {"diagonal", box, Ray({-9, 0, 0}, {1, 0, 1}), true, 12.727922f},
        {"origin inside", box, Ray({0, 0, 10}, {0, 0, 1}), true, -1.0f},
        {"flat box head on", flat, Ray({0.5f, 0.5f, 0}, {0, 0, 1}), true, 10.0f},
        {"flat box at an angle", flat, Ray({0, 0, 0}, {0.05f, 0, 1}), true, 10.012492f},
        {"flat box missed", flat, Ray({3, 0, 0}, {0, 0, 1}), false, 0.0f},
        {"flat box edge on", flat, Ray({-5, 0, 10}, {1, 0, 0}), true, 4.0f},
        {"zero direction", box, Ray({0, 0, 10}, {0, 0, 0}), false, 0.0f},
    };
    for (const Case& c : cases) {
        float distance = 0.0f;
        EXPECT_EQ(c.bounds.IntersectRay(c.ray, distance), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        }
    }
}

TEST(BoundsShape, ContainsEncapsulateExpandClosestPoint) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    ExpectNear(b.extents, {1, 2, 3});
    ExpectNear(b.min(), {0, 0, 0});
    ExpectNear(b.max(), {2, 4, 6});
    EXPECT_TRUE(b.Contains({2, 4, 6}));
    EXPECT_FALSE(b.Contains({2.01f, 4, 6}));
    ExpectNear(b.ClosestPoint({5, 1, -2}), {2, 1, 0});
    // The closest point is (2, 1, 0), so the sum is 3² + 0² + 2² = 13.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 1, -2}), 13.0f);
    EXPECT_EQ(b.SqrDistance({1, 1, 1}), 0.0f);

    b.Encapsulate(Vector3(-2, 1, 1));
    ExpectNear(b.min(), {-2, 0, 0});
    ExpectNear(b.max(), {2, 4, 6});
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    ExpectNear(b.max(), {2, 10.5f, 6});
    // Expand adds to the full size, so each side moves out by half of it: z from -0.5 to -1.5, and
    // the upper x from 2 to 3.
    b.Expand(2.0f);
    ExpectNear(b.min(), {-3, -1, -1.5f});
    // This box starts at x = 3, exactly where b ends, and touching counts. The next one starts at
    // 3.5 and misses.
    EXPECT_TRUE(b.Intersects(Bounds({3.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({4.0f, 0, 0}, {1, 1, 1})));
}

TEST(RectShape, EdgesCenterAndContains) {
    const Rect r = Rect::MinMaxRect(1, 2, 5, 4);
    EXPECT_EQ(r.width, 4.0f);
    EXPECT_EQ(r.height, 2.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3));
    EXPECT_EQ(r.size(), Vector2(4, 2));
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // of two adjoining rectangles falls in one of them.
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_TRUE(r.Contains({4.9f, 3.9f}));
    EXPECT_FALSE(r.Contains({5, 3}));
    EXPECT_FALSE(r.Contains({3, 4}));
    EXPECT_FALSE(r.Contains({0.9f, 3}));
}

TEST(RayShape, DirectionIsNormalised) {
    // Without normalising, GetPoint(2.5) would end at z = 1 + 2.5 * 5 = 13.5 instead of 3.5.
    const Ray ray({1, 1, 1}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    ExpectNear(ray.GetPoint(2.5f), {1, 1, 3.5f});
}

}  // namespace
