#pragma once
// Knows the stage the player is in and moves the player along the stage graph.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace game {

class Stage;
class StageControl;

class StageManager : public MonoSingleton<StageManager> {
public:
    StageControl* StartingStageControl() const { return _startingStageControl.get(); }
    void SetStartingStageControl(StageControl* value);
    // The stage control the player is in; null until the first stage has been entered.
    StageControl* CurrentStageControl() const { return _currentStageControl.get(); }

    const std::string& ZoomInAudioItem() const { return _zoomInAudioItem; }
    void SetZoomInAudioItem(std::string value) { _zoomInAudioItem = std::move(value); }
    const std::string& ZoomOutAudioItem() const { return _zoomOutAudioItem; }
    void SetZoomOutAudioItem(std::string value) { _zoomOutAudioItem = std::move(value); }

    // Game-control switches: while false no stage changes, and no tap reaches the stage.
    bool CanTransitionStage() const { return _canTransitionStage; }
    void SetCanTransitionStage(bool value) { _canTransitionStage = value; }
    bool CanUseInputClicksInStage() const { return _canUseInputClicksInStage; }
    void SetCanUseInputClicksInStage(bool value) { _canUseInputClicksInStage = value; }

    engine::Event<> AfterNewStageEnter;
    engine::Event<const std::shared_ptr<Stage>&, const std::shared_ptr<Stage>&> NewStageEnter;
    engine::Event<> LoadingFinishedEvent;

private:
    engine::Ref<StageControl> _startingStageControl;
    engine::Ref<StageControl> _currentStageControl;
    std::string _zoomInAudioItem = "ui_zoom_in_S";
    std::string _zoomOutAudioItem = "ui_zoom_out_S";
    bool _canTransitionStage = true;
    bool _canUseInputClicksInStage = true;
};

}  // namespace game
