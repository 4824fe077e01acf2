#pragma once
// A placement marker of the inventory interface; it has no behaviour.

#include "engine/component.h"

namespace game {

class UIIphoneXFixForInventory : public engine::Script {};

}  // namespace game
