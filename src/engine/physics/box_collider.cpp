/*
 * Builds the oriented world box from the local centre, size and transform, and cuts rays against
 * it. Raycast works on the kept world shape, not on the fields, so it relies on the setters
 * reporting their changes. It treats the box as three slabs, one per axis, and follows where the
 * ray is inside all of them.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/physics/raycast_hit.h"
#include "engine/transform.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const Quaternion q = t->rotation();
    const Vector3 scale = t->lossyScale();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    // Scaled along the local axes first, then rotated; the other order would skew the offset under
    // uneven scale.
    s.center = t->position() + q * Vector3::Scale(center_, scale);
    s.axes[0] = q * Vector3::Right();
    s.axes[1] = q * Vector3::Up();
    s.axes[2] = q * Vector3::Forward();
    // A mirrored scale is negative, but half extents must not be: size 2 at scale -3 gives 3.
    s.halfExtents = Vector3(std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)) * 0.5f;
    s.radius = s.halfExtents.Magnitude();
    return s;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const WorldShape& s = worldShape();
    const Vector3 rel = ray.origin - s.center;
    float tEnter = -Mathf::Infinity;
    float tExit = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, s.axes[i]);
        const float d = Vector3::Dot(ray.direction, s.axes[i]);
        const float h = s.halfExtents[static_cast<std::size_t>(i)];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never (a flat slab has no inside).
            if (h == 0.0f || std::fabs(o) > h) return false;
            continue;
        }
        // With o = -5, d = 1 and h = 1 the ray is in this slab from 4 to 6. A negative d yields
        // the two in reverse, hence the swap.
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = d > 0.0f ? -1.0f : 1.0f;  // the face that looks back at the ray
        }
        if (t2 < tExit) tExit = t2;
        if (tEnter > tExit) return false;
    }
    // A start inside the box has a negative entry and misses. hit is written only past this point.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = s.axes[enterAxis] * enterSign;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace engine
