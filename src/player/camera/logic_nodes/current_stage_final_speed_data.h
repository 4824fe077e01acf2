#pragma once
// The final chase speeds of the stage the player is in.

#include <memory>

namespace game {

class CameraSpeedData;

// The stage graph's global speeds when the stage uses them, else the stage's own final speeds; none
// without a current stage.
std::shared_ptr<CameraSpeedData> CurrentStageFinalSpeedData();

}  // namespace game
