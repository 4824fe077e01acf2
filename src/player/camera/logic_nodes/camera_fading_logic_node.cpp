/*
 * Hands the whole fade to the current primary camera once, when the node starts; the finish only
 * closes the node and signals output 1. Without a primary camera nothing fades, and the output is
 * the same.
 */
#include "player/camera/logic_nodes/camera_fading_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

void CameraFadingLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->StartCameraFading(_fadeEndColor, _duration, _phaseCurve, _sort);
}

NodeSlotEnum CameraFadingLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
