/*
 * Copies either the node's own angles or the camera's present ones to the item, as temporary
 * defaults, when the node finishes.
 */
#include "logic/scene/default_angle_options_logic_node.h"

#include "player/camera/camera_data.h"
#include "player/camera/camera_manager.h"

namespace game {

NodeSlotEnum DefaultAngleOptionsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraManager* cameras = CameraManager::Instance();
    // Even custom angles are not applied while there is no primary camera.
    if (!cameras->CurrentPrimaryCamera() || !_objectToChange) return NodeSlotEnum::S1;
    const CameraData& view = cameras->GetCameraData();
    // Both passes this test and the next one; a number outside the enum passes neither, so no
    // angle is set.
    const bool horizontal = _directionOption == DirectionOption::Horizontal || _directionOption == DirectionOption::Both;
    const bool vertical = _directionOption == DirectionOption::Vertical || _directionOption == DirectionOption::Both;
    if (horizontal)
        _objectToChange->SetTempDefaultHorizontalAngle(_customValue ? _horizontalAngle : view.HorizontalAngle());
    if (vertical) _objectToChange->SetTempDefaultVerticalAngle(_customValue ? _verticalAngle : view.VerticalAngle());
    return NodeSlotEnum::S1;
}

}  // namespace game
