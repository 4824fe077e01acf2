#pragma once
// Base of the colliders: a shape on a scene object, found by ray casts and trigger overlaps while it is
// enabled and its object is active. The object's layer decides which masks and layer pairs it is in.

#include <cstdint>

#include "engine/component.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/transform.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

// The collider's shape in world space, for overlap tests.
struct WorldShape {
    enum class Kind { Box, Sphere } kind = Kind::Box;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box axes, unit length
    Vector3 halfExtents;  // box
    float radius = 0.0f;  // sphere; for a box, the radius of its bounding sphere
};

class Collider : public Behaviour, private PoseWatcher {
public:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // The rigid body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;

    // The nearest entry of ray into the shape within maxDistance; a ray starting inside misses.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // Kept until the transform's pose (or a parent's) or the collider's own shape changes.
    const WorldShape& worldShape() const {
        if (shapeKept_ && shapePoseVersion_ == shapeTransform_->poseVersion()) return shape_;
        return KeepWorldShape();
    }
    // Changes whenever worldShape() does (and at times when it does not).
    std::uint64_t shapeStamp() const {
        worldShape();
        return shapeStamp_;
    }
    // The world-space axis-aligned box around the shape.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual WorldShape ComputeWorldShape() const = 0;
    // A derived collider's size or centre changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    const WorldShape& KeepWorldShape() const;
    // The world hears of every move of the shape.
    void PoseMoved() override;

    PhysicsWorld* world_ = nullptr;  // while enabled
    std::uint64_t worldSequence_ = 0;  // the order in which the world took it in
    bool moveListed_ = false;  // on the world's list of moved colliders

    bool isTrigger_ = false;
    mutable const Transform* shapeTransform_ = nullptr;
    mutable WorldShape shape_;
    mutable std::uint64_t shapePoseVersion_ = 0;
    mutable std::uint64_t shapeStamp_ = 0;
    mutable bool shapeKept_ = false;
};

}  // namespace engine
