#pragma once
// A tester's body to push about: impulses along the world axes from buttons, and while the pointer is
// held the body is drawn towards the point under it, at the body's distance from the camera.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

class PhysicTestEngine : public engine::Script {
public:
    void addForceX(float speed);
    void addForceY(float speed);
    void addForceZ(float speed);

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Camera> cam;
    float distanceFromCamera = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    bool _development = false;
};

}  // namespace game
