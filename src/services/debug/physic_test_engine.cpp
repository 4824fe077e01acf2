/*
 * Moves one rigid body, either by setting its velocity towards the held pointer or by adding
 * impulses. Start has to run first, because it stores the build check, the body and the camera
 * distance that the other methods use.
 */
#include "services/debug/physic_test_engine.h"

#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "services/debug/development_build.h"

namespace game {

namespace {
// Velocity per unit of distance: a target 0.5 units away gives a speed of 5.
constexpr float kPullFactor = 10.0f;
}

void PhysicTestEngine::Start() {
    _development = IsDevelopmentBuild();
    rb = GetComponent<engine::Rigidbody>();
    // Measured once, so the drag depth does not follow later movement of the camera or the body.
    if (cam) distanceFromCamera = (transform()->position() - cam->transform()->position()).Magnitude();
}

void PhysicTestEngine::Update() {
    if (!_development || !rb || !cam || !engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 target = cam->ScreenToWorldPoint({pointer.x, pointer.y, distanceFromCamera});
    // The velocity is replaced, not added to: the pull weakens as the body nears the target, and
    // earlier impulses are overridden while the button is held.
    rb->SetVelocity((target - transform()->position()) * kPullFactor);
}

void PhysicTestEngine::addForceX(float speed) {
    if (_development && rb) rb->AddForce(engine::Vector3::Right() * speed, engine::ForceMode::Impulse);
}

void PhysicTestEngine::addForceY(float speed) {
    if (_development && rb) rb->AddForce(engine::Vector3::Up() * speed, engine::ForceMode::Impulse);
}

void PhysicTestEngine::addForceZ(float speed) {
    if (_development && rb) rb->AddForce(engine::Vector3::Forward() * speed, engine::ForceMode::Impulse);
}

}  // namespace game
