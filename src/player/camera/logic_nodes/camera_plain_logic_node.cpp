/*
 * Writes both clip planes to the engine camera of the primary camera when the node finishes, then
 * signals output 1 whether or not there was a camera to write to.
 */
#include "player/camera/logic_nodes/camera_plain_logic_node.h"

#include "engine/camera/camera.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

NodeSlotEnum CameraPlainLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    // One test covers both a missing primary camera and a primary camera without a camera
    // component.
    if (engine::Camera* component = camera ? camera->CameraComponent() : nullptr) {
        component->SetNearClipPlane(_nearPlain);
        component->SetFarClipPlane(_farPlain);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
