#pragma once

#include "engine/ui/graphic.h"
#include "frontend/startup/base_load_state_implementator.h"

namespace game {

// The progress bar of the scene "Loading": full when the load reports 0.9.
class LoadingScene_LoadStateImplementator : public BaseLoadStateImplementator {
public:
    engine::Ref<engine::Slider> LoadSlider;
    void UpdateLoadProgress(float progress) override {
        if (LoadSlider) LoadSlider->SetValue(progress / 0.9f);
    }
};

}  // namespace game
