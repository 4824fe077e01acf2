/*
 * Reads the camera's field of view at the start, writes a blend from that value on updates and
 * writes the exact target at the finish. The primary camera is looked up anew in each step, so a
 * run without one skips the writes and still ends with output 1.
 */
#include "player/camera/logic_nodes/camera_fov_set_logic_node.h"

#include "engine/math/mathf.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

void CameraFOVSetLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->Effect_FieldOfView_GetParameters(*StartFieldOfView);
}

void CameraFOVSetLogicNode::NodeExecutionUpdate(float deltaTime) {
    *ElapsedTime += deltaTime;
    // The clamp holds the curve's input at 1 once the elapsed time passes the duration. From 40 to
    // 60 with a linear curve, 0.5 s of 1 s gives k = 0.5 and a field of view of 50.
    const float k = _phaseCurve.Evaluate(engine::Mathf::Clamp01(*ElapsedTime / _duration));
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->Effect_FieldOfView_SetParameters(engine::Mathf::Lerp(*StartFieldOfView, _fieldOfView, k));
}

NodeSlotEnum CameraFOVSetLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Writes the target itself, since the last update may fall short of the full duration and the
    // curve need not end at 1.
    if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera())
        camera->Effect_FieldOfView_SetParameters(_fieldOfView);
    return NodeSlotEnum::S1;
}

}  // namespace game
