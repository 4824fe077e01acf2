/*
 * Looks the world up anew on each call and keeps no reference.
 */
#include "engine/physics/physics.h"

#include "engine/runtime.h"

namespace engine {

PhysicsWorld& Physics::World() { return Runtime::Current().GetSystem<PhysicsWorld>(); }

}  // namespace engine
