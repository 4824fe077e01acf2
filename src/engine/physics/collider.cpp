/*
 * Keeps a collider's world shape up to date and ties it to the physics world. The shape is
 * computed on demand and reused while the pose version matches. Enabling registers with the
 * transform and the world, and from then on pose and shape changes are passed to the world, until
 * disabling undoes both.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

namespace {
bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.center == b.center && a.axes[0] == b.axes[0] && a.axes[1] == b.axes[1] &&
           a.axes[2] == b.axes[2] && a.halfExtents == b.halfExtents && a.radius == b.radius;
}
std::uint64_t g_nextShapeStamp = 1;
}  // namespace

const WorldShape& Collider::KeepWorldShape() const {
    const Transform* t = transform();
    shapeTransform_ = t;
    // The matrix is kept so that every later change of the pose, a parent's too, reaches this transform.
    t->localToWorldMatrix();
    const WorldShape shape = ComputeWorldShape();
    // Stamps come from one counter for all colliders, so two shapes never share a new one. A pose
    // change that leaves the shape equal keeps the old stamp, while ShapeChanged always leads to a
    // new one.
    if (!shapeKept_ || !SameShape(shape, shape_)) shapeStamp_ = g_nextShapeStamp++;
    shape_ = shape;
    shapePoseVersion_ = t->poseVersion();
    shapeKept_ = true;
    return shape_;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    const WorldShape shape = worldShape();
    Vector3 extents(shape.radius, shape.radius, shape.radius);
    if (shape.kind == WorldShape::Kind::Box) {
        extents = Vector3::Zero();
        // Adds up how far each half axis reaches along the world axes: a unit half-extent square
        // turned by 45 degrees reaches 0.707 + 0.707 = 1.414.
        for (int i = 0; i < 3; ++i) {
            const Vector3 axis = shape.axes[i] * shape.halfExtents[static_cast<std::size_t>(i)];
            extents += Vector3(Mathf::Abs(axis.x), Mathf::Abs(axis.y), Mathf::Abs(axis.z));
        }
    }
    return Bounds(shape.center, extents * 2.0f);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // world_ is null while disabled; the flag is still stored.
    if (world_) world_->TriggerChanged(this);
}

void Collider::ShapeChanged() {
    shapeKept_ = false;
    if (world_) world_->Moved(this);
}

void Collider::PoseMoved() {
    if (world_) world_->Moved(this);
}

void Collider::OnEnable() {
    world_ = &Runtime::Current().GetSystem<PhysicsWorld>();
    transform()->AddPoseWatcher(this);
    world_->Add(this);
}

// Mirrors OnEnable: pose news stops before the world lets go of the collider.
void Collider::OnDisable() {
    transform()->RemovePoseWatcher(this);
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

}  // namespace engine
