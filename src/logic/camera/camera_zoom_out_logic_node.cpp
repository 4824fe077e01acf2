/*
 * Hands the time and speed to the current main camera at the node's finish; without a camera the
 * effect is skipped, but output 1 is still followed.
 */
#include "logic/camera/camera_zoom_out_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

NodeSlotEnum CameraZoomOutLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->CameraZoomOutEffect(time, speed);
    return NodeSlotEnum::S1;
}

}  // namespace game
