/*
 * Walks from the stage manager to the current stage control and on to its stage, then asks that
 * stage for the speeds. A missing control or stage gives a null pointer, so callers must test the
 * result.
 */
#include "player/camera/logic_nodes/current_stage_final_speed_data.h"

#include "player/camera/camera_speed_data.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

std::shared_ptr<CameraSpeedData> CurrentStageFinalSpeedData() {
    const StageControl* control = StageManager::Instance()->CurrentStageControl();
    const Stage* stage = control ? control->ControledStage().get() : nullptr;
    return stage ? stage->FinalCameraSpeedData() : nullptr;
}

}  // namespace game
