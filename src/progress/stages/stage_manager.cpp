#include "progress/stages/stage_manager.h"

#include "progress/stages/stage_control.h"

namespace game {

void StageManager::SetStartingStageControl(StageControl* value) { _startingStageControl = value; }

}  // namespace game
