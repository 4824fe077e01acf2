/*
 * Passes the request to the primary camera once, when the node finishes, and signals output 1 with
 * or without a camera.
 */
#include "player/camera/logic_nodes/instant_transition_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

NodeSlotEnum InstantTransitionLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera()) camera->InstantTransition();
    return NodeSlotEnum::S1;
}

}  // namespace game
