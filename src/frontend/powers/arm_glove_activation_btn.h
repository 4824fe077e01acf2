#pragma once
// The arm-glove panel of the HUD.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace game {

class BaseAnimationUI;

// Opens or closes its own panel with the arm glove's availability.
class ArmGloveActivationBtn : public engine::Script {
protected:
    void Awake() override;

private:
    void Instance_armGlovePowerChanged(bool enabled);

    engine::Ref<BaseAnimationUI> baseAnimationUI;
    engine::Subscription _armGlovePowerChanged;
};


}  // namespace game
