#pragma once
// The stage graph of one scene: its stages and the camera speeds shared by its transitions.

#include <memory>
#include <vector>

#include "engine/data_asset.h"

namespace game {

class Stage;
class CameraSpeedData;

class StagesGraph : public engine::DataAsset {
public:
    const std::vector<std::shared_ptr<Stage>>& Stages() const { return _listOfStages; }
    std::vector<std::shared_ptr<Stage>>& Stages() { return _listOfStages; }
    const std::shared_ptr<CameraSpeedData>& GlobalCameraSpeedData() const { return _globalCameraSpeedData; }
    void SetGlobalCameraSpeedData(std::shared_ptr<CameraSpeedData> value) { _globalCameraSpeedData = std::move(value); }

private:
    std::vector<std::shared_ptr<Stage>> _listOfStages;
    std::shared_ptr<CameraSpeedData> _globalCameraSpeedData;
};

}  // namespace game
