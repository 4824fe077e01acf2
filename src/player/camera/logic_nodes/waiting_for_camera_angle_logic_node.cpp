/*
 * Checks the chosen angle on updates and raises the break flag once it lies within the limits; the
 * finish lowers the flag and signals output 1. Updates never lower it, so an angle that leaves the
 * interval again does not undo the match.
 */
#include "player/camera/logic_nodes/waiting_for_camera_angle_logic_node.h"

#include "engine/math/mathf.h"
#include "player/camera/camera_manager.h"

namespace game {

// The two setters keep 0 <= min <= max <= 360 by limiting each value against the other: with a
// maximum of 90, a minimum of 120 is stored as 90.
void WaitingForCameraAngleLogicNode::SetAngleMin(float value) {
    _angleMin = engine::Mathf::Clamp(engine::Mathf::Min(value, _angleMax), 0.0f, 360.0f);
}

void WaitingForCameraAngleLogicNode::SetAngleMax(float value) {
    _angleMax = engine::Mathf::Clamp(engine::Mathf::Max(value, _angleMin), 0.0f, 360.0f);
}

void WaitingForCameraAngleLogicNode::NodeExecutionUpdate(float /*deltaTime*/) {
    const CameraData& data = CameraManager::Instance()->GetCameraData();
    float angle = 0.0f;
    switch (_angleType) {
        case CameraAngleTypeEnum::Vertical: angle = data.VerticalAngle(); break;
        case CameraAngleTypeEnum::Horizontal: angle = data.HorizontalAngle(); break;
        default: return;
    }
    // Both limits count as inside. The interval cannot run through 0, so a range such as 350 to 10
    // has to be split in two.
    if (_angleMin <= angle && angle <= _angleMax) *_BreakDurationCondition = true;
}

NodeSlotEnum WaitingForCameraAngleLogicNode::NodeExecutionFinish() {
    // Back to the long duration first, so that the end switches apply.
    *_BreakDurationCondition = false;
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
