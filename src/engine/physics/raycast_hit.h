#pragma once
// The result of a ray cast. The collider pointer is valid during the frame of the cast.

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
};

}  // namespace engine
