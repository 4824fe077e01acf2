#pragma once
// Marks the power button of the phones with a screen notch; scenes look it up, it does nothing itself.

#include "engine/component.h"

namespace game {

class UIIphoneXFixForPowerButton : public engine::Behaviour {};

}  // namespace game
