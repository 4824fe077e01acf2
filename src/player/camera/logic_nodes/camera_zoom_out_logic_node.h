#pragma once
// Starts the main camera's zoom-out: the eye point backs away for a time at a speed.

#include "player/camera/logic_nodes/camera_timed_effect_logic_node.h"

namespace game {

class CameraZoomOutLogicNode
    : public CameraTimedEffectLogicNode<CameraZoomOutLogicNode, &CameraPrimary::CameraZoomOutEffect> {};

}  // namespace game
