#pragma once
// Puts the action object's hit point on a designer-placed object at first-frame start.

#include "engine/component.h"

namespace game {

class ActionObject;

class SetInitHitPointActionObject : public engine::Script {
public:
    engine::Ref<ActionObject> actionObject;
    engine::Ref<engine::GameObject> initPositionGO;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
