#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { Runtime::Current().GetSystem<PhysicsWorld>().Add(this); }
void Collider::OnDisable() { Runtime::Current().GetSystem<PhysicsWorld>().Remove(this); }

}  // namespace engine
