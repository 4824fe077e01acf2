#pragma once
// Moves its object under another node when it wakes, keeping its place in the world.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace game {

class CanvasParenting : public engine::Script {
public:
    engine::Ref<engine::Transform> canvasParent;

protected:
    void Awake() override {
        if (engine::Transform* parent = canvasParent.get()) transform()->SetParent(parent, true);
    }
};

}  // namespace game
