#pragma once
// An object that only lends its emission to the lighting: its renderer is switched off at the first
// frame while the object stays active.

#include "engine/component.h"

namespace game {

class EmissionLightSource : public engine::Script {
protected:
    void Start() override;
};

}  // namespace game
