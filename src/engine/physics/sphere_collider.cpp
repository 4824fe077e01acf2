/*
 * Computes the world-space sphere and intersects rays with it.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/raycast_hit.h"
#include "engine/transform.h"

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = t->TransformPoint(center_);
    // Absolute values keep the radius positive when a mirrored object has a negative scale.
    s.radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return s;
}

// Solves the quadratic for a unit direction and takes the nearer root. From 5 units away straight
// at a sphere of radius 1: c is 24, b is -5, disc is 1 and t is 4. A positive b means the ray
// points away.
bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const WorldShape& s = worldShape();
    const Vector3 rel = ray.origin - s.center;
    const float c = Vector3::Dot(rel, rel) - s.radius * s.radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = Vector3::Dot(rel, ray.direction);
    const float disc = b * b - c;
    if (b > 0.0f || disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - s.center).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace engine
