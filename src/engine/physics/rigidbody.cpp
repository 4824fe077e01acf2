/*
 * Turns forces and velocity into movement. AddForce changes the velocity at once or stores
 * acceleration, which the next Integrate uses up, and OnEnable and OnDisable decide whether the
 * physics world steps the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

namespace {
constexpr float kMinimumMass = 1e-7f;
}

void Rigidbody::SetMass(float value) { mass_ = value > kMinimumMass ? value : kMinimumMass; }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::Integrate(float dt, const Vector3& g) {
    // Stored forces are dropped here too, so they do not all act at once later; the velocity is
    // kept.
    if (isKinematic_ || dt <= 0.0f) {
        pendingAcceleration_ = Vector3::Zero();
        return;
    }
    velocity_ += (useGravity_ ? pendingAcceleration_ + g : pendingAcceleration_) * dt;
    pendingAcceleration_ = Vector3::Zero();
    // Drag 2 with dt 0.02 keeps 0.96 of the velocity. The floor of 0 makes heavy drag stop the
    // body rather than reverse it.
    const float keep = 1.0f - drag_ * dt;
    velocity_ *= keep > 0.0f ? keep : 0.0f;
    if (velocity_.SqrMagnitude() > 0.0f) transform()->SetPosition(transform()->position() + velocity_ * dt);
}

void Rigidbody::OnEnable() { Runtime::Current().GetSystem<PhysicsWorld>().AddBody(this); }
void Rigidbody::OnDisable() { Runtime::Current().GetSystem<PhysicsWorld>().RemoveBody(this); }

}  // namespace engine
