#pragma once
// Registers every component of a subtree that subscribes on request, inactive objects included.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Transform;
}

namespace game {

class BroadCastRegisterEventManager : public engine::Script {
public:
    engine::Ref<engine::Transform> rootBroadcaster;

protected:
    void Awake() override;
};

}  // namespace game
