#pragma once
// Deactivates its object at the first frame.

#include "engine/component.h"

namespace game {

class DeactivateAfterStart : public engine::Script {
protected:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace game
