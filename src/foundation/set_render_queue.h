#pragma once
// Sets the render queue of the renderer's own material at the first frame.

#include "engine/component.h"

namespace game {

class SetRenderQueue : public engine::Script {
public:
    int queue = 1;

protected:
    void Start() override;
};

}  // namespace game
