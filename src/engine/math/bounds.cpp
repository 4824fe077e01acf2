#include "engine/math/bounds.h"

#include "engine/math/mathf.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (d == 0.0f) {
            // Parallel to this slab: inside it or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            const float t = t0;
            t0 = t1;
            t1 = t;
        }
        enter = Mathf::Max(enter, t0);
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return false;
    }
    // A zero direction (every axis parallel) never hits; nor does a box wholly behind.
    if (enter == -Mathf::Infinity || exit < 0.0f) return false;
    distance = enter;
    return true;
}

}  // namespace engine
