#pragma once
// An oriented box: centre and size in the object's local space, scaled by its world scale. A size of 0
// on one axis is a flat rectangle that rays still hit (unless they run inside its plane).

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        ShapeChanged();
    }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) {
        size_ = s;
        ShapeChanged();
    }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

protected:
    WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_ = Vector3::Zero();
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
