/*
 * Asks the input manager, not the camera, to end the rotation, then signals output 1.
 */
#include "player/camera/logic_nodes/stop_rotating_camera_logic_node.h"

#include "player/input/input_action_manager.h"

namespace game {

NodeSlotEnum StopRotatingCameraLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    InputActionManager::Instance()->StopRotatingCamera();
    return NodeSlotEnum::S1;
}

}  // namespace game
