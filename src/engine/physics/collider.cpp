#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    const WorldShape shape = worldShape();
    Vector3 extents(shape.radius, shape.radius, shape.radius);
    if (shape.kind == WorldShape::Kind::Box) {
        extents = Vector3::Zero();
        for (int i = 0; i < 3; ++i) {
            const Vector3 axis = shape.axes[i] * shape.halfExtents[static_cast<std::size_t>(i)];
            extents += Vector3(Mathf::Abs(axis.x), Mathf::Abs(axis.y), Mathf::Abs(axis.z));
        }
    }
    return Bounds(shape.center, extents * 2.0f);
}

void Collider::OnEnable() { Runtime::Current().GetSystem<PhysicsWorld>().Add(this); }
void Collider::OnDisable() { Runtime::Current().GetSystem<PhysicsWorld>().Remove(this); }

}  // namespace engine
