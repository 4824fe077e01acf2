/*
 * When the node finishes, it hands its stored angles and the current constraint to the manager's
 * camera data, then may start a speed transition on the primary camera. The direction option picks
 * which of the two angles is applied.
 */
#include "player/camera/logic_nodes/angle_options_logic_node.h"

#include "engine/math/mathf.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/camera/logic_nodes/current_stage_final_speed_data.h"

namespace game {

// A negative value is stored as 0, one above MaxAngle as MaxAngle.
void AngleOptionsLogicNode::SetHorizontalAngle(float value) {
    _horizontalAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}

void AngleOptionsLogicNode::SetVerticalAngle(float value) {
    _verticalAngle = engine::Mathf::Clamp(value, 0.0f, CameraDataConstrain::MaxAngle);
}

NodeSlotEnum AngleOptionsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraManager* manager = CameraManager::Instance();
    CameraPrimary* camera = manager->CurrentPrimaryCamera();
    // Without a primary camera the angles are not applied either, yet the flow still leaves
    // through S1.
    if (!camera) return NodeSlotEnum::S1;
    const CameraDataConstrain* constraint = manager->CurrentCameraDataConstraint().get();
    CameraData& data = manager->GetCameraData();
    switch (_directionOption) {
        case DirectionOption::Both:
            data.setAnglesIfPossibleRangeVertical(_verticalAngle, constraint);
            data.setAnglesIfPossibleRangeHorizontal(_horizontalAngle, constraint);
            break;
        case DirectionOption::Vertical: data.setAnglesIfPossibleRangeVertical(_verticalAngle, constraint); break;
        case DirectionOption::Horizontal: data.setAnglesIfPossibleRangeHorizontal(_horizontalAngle, constraint); break;
    }
    // With a duration of 0 only the angles change and no speed transition is started.
    if (_duration != 0.0f)
        camera->StartCameraSpeedTransition(_duration, _phaseCurve, _cameraSpeedData, CurrentStageFinalSpeedData());
    return NodeSlotEnum::S1;
}

}  // namespace game
