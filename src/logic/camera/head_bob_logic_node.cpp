#include "logic/camera/head_bob_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

NodeSlotEnum HeadBobLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera()) camera->CameraHeadBob(time, speed);
    return NodeSlotEnum::S1;
}

std::shared_ptr<BaseLogicNode> HeadBobLogicNode::MakeCopyOfLogicNode() const {
    return std::make_shared<HeadBobLogicNode>(*this);
}

}  // namespace game
