/*
 * Copies the present camera angles, distance and type into the target stage, then asks
 * StageManager to move there. The target is looked up by ID through SetStageLogicNode. Output 1
 * and the sound follow only a successful change.
 */
#include "progress/stages/set_stage_for_scroll_logic_node.h"

#include "player/camera/camera_data.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_info.h"
#include "player/camera/camera_manager.h"
#include "progress/stages/set_stage_logic_node.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stage_set_sound.h"

namespace game {

// Writes into the stage's own constraint and camera info objects, and nothing here restores the
// earlier values. Either object may be missing; its part is then skipped.
void SetStageForScrollLogicNode::pinToPresentView(Stage& stage) {
    const CameraData& view = CameraManager::Instance()->GetCameraData();
    if (const auto& constraint = stage.CameraConstraint()) {
        // Open the limits first so the pinned angles are not clamped by the old ones.
        constraint->SetAngleHorizontalMin(0.0f);
        constraint->SetAngleHorizontalMax(360.0f);
        // Equal limits leave a single allowed angle: a view at 90 gives minimum, maximum and
        // default 90.
        constraint->SetAngleHorizontalMin(view.HorizontalAngle());
        constraint->SetAngleHorizontalMax(view.HorizontalAngle());
        constraint->SetHorizontalDefault(view.HorizontalAngle());
        // The vertical limits are opened first for the same reason as the horizontal ones.
        constraint->SetAngleVerticalMin(0.0f);
        constraint->SetAngleVerticalMax(360.0f);
        constraint->SetAngleVerticalMin(view.VerticalAngle());
        constraint->SetAngleVerticalMax(view.VerticalAngle());
        constraint->SetVerticalDefault(view.VerticalAngle());
    }
    if (const auto& info = stage.CameraInfo()) {
        info->SetCameraDistance(view.Distance());
        info->SetCameraDistanceLowerAspectRatio(view.Distance());
        // A stage seen before keeps the distance it chose then; the pinned view includes the distance.
        info->SetCurrentCameraDistance(view.Distance());
        info->SetCameraType(view.CameraType());
    }
}

NodeSlotEnum SetStageForScrollLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    StageControl* control = SetStageLogicNode::FindStageControl(_newStageObjectID);
    if (!control || !control->ControledStage()) return NodeSlotEnum::S2;
    // Pinning must precede SetNewStage, so that the change starts with the present view already in
    // the stage's data.
    pinToPresentView(*control->ControledStage());
    if (!StageManager::Instance()->SetNewStage(control, false, false, 0.0f, 0.0f)) return NodeSlotEnum::S2;
    PlayStageSetSound(_stageSetSoundEffect);
    return NodeSlotEnum::S1;
}

}  // namespace game
