#pragma once
// Implemented by components that want to hear when a moving rigid body of their object starts touching
// another collider, or when one starts touching theirs.

#include "engine/math/vector3.h"

namespace engine {

class Collider;

struct Collision {
    Collider* collider = nullptr;  // the other side's collider; valid during the call
    Vector3 contactPoint;          // the first point of contact, in world space
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
