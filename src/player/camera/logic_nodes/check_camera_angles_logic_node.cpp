/*
 * Picks one angle from the manager's camera data and compares it with two limits, both inclusive.
 * The limits are clamped to the constraint's range but not ordered against each other, and the
 * test does not wrap round: a minimum above the maximum matches no angle.
 */
#include "player/camera/logic_nodes/check_camera_angles_logic_node.h"

#include "engine/math/mathf.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_manager.h"

namespace game {

void CheckCameraAnglesLogicNode::SetMinAngle(float value) {
    _minAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}

void CheckCameraAnglesLogicNode::SetMaxAngle(float value) {
    _maxAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}

NodeSlotEnum CheckCameraAnglesLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraManager* manager = CameraManager::Instance();
    // The angles come from the manager, yet without a primary camera the test counts as failed.
    if (!manager->CurrentPrimaryCamera()) return NodeSlotEnum::S2;
    float angle = 0.0f;
    switch (_directionOption) {
        case DirectionOption::Vertical: angle = manager->GetCameraData().VerticalAngle(); break;
        case DirectionOption::Horizontal: angle = manager->GetCameraData().HorizontalAngle(); break;
        default: return NodeSlotEnum::S2;
    }
    // With both limits at their default of 0, only an angle of exactly 0 gives output 1.
    return _minAngle <= angle && angle <= _maxAngle ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
