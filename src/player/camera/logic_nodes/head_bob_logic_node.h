#pragma once
// Starts the main camera's head bob: the eye point rises for a time at a speed.

#include "player/camera/logic_nodes/camera_timed_effect_logic_node.h"

namespace game {

class HeadBobLogicNode : public CameraTimedEffectLogicNode<HeadBobLogicNode, &CameraPrimary::CameraHeadBob> {};

}  // namespace game
