/*
 * Passes the stored time and speed to the current main camera at the finish; output 1 is followed
 * even without a camera.
 */
#include "logic/camera/head_bob_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

NodeSlotEnum HeadBobLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera()) camera->CameraHeadBob(time, speed);
    return NodeSlotEnum::S1;
}

}  // namespace game
