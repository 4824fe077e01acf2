#pragma once
// Tuning asset of the linear animator; the same values as its base.

#include "objects/animator_movable_simple_data.h"

namespace game {

class AnimatorMovableLinearData : public AnimatorMovableSimpleData {};

}  // namespace game
