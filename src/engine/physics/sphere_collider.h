#pragma once
// A sphere: centre in local space, radius scaled by the largest axis of the object's world scale.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r < 0.0f ? 0.0f : r;
        ShapeChanged();
    }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

protected:
    WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_ = Vector3::Zero();
    float radius_ = 0.5f;
};

}  // namespace engine
