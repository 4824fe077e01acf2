#pragma once
// A rigid body. The headless engine simulates no forces; the kinematic and gravity flags are what game
// code switches.

#include "engine/component.h"

namespace engine {

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }

private:
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace engine
