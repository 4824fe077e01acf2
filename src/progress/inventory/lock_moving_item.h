#pragma once
// Keeps an interface element at the world position it woke at.

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/object.h"

namespace engine {
class Transform;
}

namespace game {

class LockMovingItem : public engine::Script {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LockMovingItem>(*this); }

    engine::Vector3 position;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> cashedTransform;
};

}  // namespace game
