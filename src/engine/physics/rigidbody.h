#pragma once
// A rigid body. While its object is active and it is not kinematic, each physics step moves it by its
// velocity, which impulses and forces change and drag slows. A body with a solid collider stops where it
// meets another solid collider and tells the CollisionListeners on both sides (see PhysicsWorld); there
// is no bounce or push, so gravity acts only on bodies that ask for it.

#include "engine/component.h"
#include "engine/math/vector3.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    float mass() const { return mass_; }
    // Kept above a small positive minimum, so impulses never divide by zero.
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value > 0.0f ? value : 0.0f; }
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& value) { velocity_ = value; }

    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // One physics step of dt seconds under gravity g.
    void Integrate(float dt, const Vector3& g);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isKinematic_ = false;
    bool useGravity_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    Vector3 velocity_;
    Vector3 pendingAcceleration_;  // from forces, used up by the next step
};

}  // namespace engine
