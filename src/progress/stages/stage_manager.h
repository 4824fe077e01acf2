#pragma once
// Knows the stage the player is in and moves the player along the stage graph: every stage change
// goes through SetNewStage. Also forwards taps on the scene to the current stage's logic handler.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/mono_singleton.h"
#include "logic/events/input_call_event_data.h"
#include "logic/events/internal_call_event_data.h"

namespace game {

class Stage;
class StageControl;
class StageLightData;
class CameraSpeedData;
class PersistentStageInfo;
class PersistentPreviousStagesInfo;
class InputInfoAdvanced;
struct ZoneFlagsWrap;

class StageManager : public MonoSingleton<StageManager> {
public:

    // True when the stage was changed. With ignoreGraph no transition is needed; with
    // instantTransition the view jumps to the two angles.
    bool SetNewStage(StageControl* stageControl, bool ignoreGraph, bool instantTransition, float instantHorizontal,
                     float instantVerical);
    // Back, through the graph, to the current stage control's previous stage.
    void SetPreviousStage();
    void WriteToToPersistentStageInfoAsset(const std::shared_ptr<Stage>& storingStage);
    void WriteToPersistentPreviousStageInfoAsset(const std::shared_ptr<Stage>& nextStage,
                                                 std::shared_ptr<Stage> previousStage);
    void StartTransition(float transitionTime, const engine::AnimationCurve& transitionCurve,
                         const std::shared_ptr<CameraSpeedData>& cameraSpeedDataForTransition,
                         const std::shared_ptr<CameraSpeedData>& cameraSpeedDataFinal,
                         const std::shared_ptr<StageLightData>& lightTo);
    // The first collected control whose stage has this name; null for none.
    StageControl* findStageControlByName(const std::string& name) const;

    StageControl* StartingStageControl() const { return _startingStageControl.get(); }
    void SetStartingStageControl(StageControl* value);
    // The stage control the player is in; null until the first stage has been entered.
    StageControl* CurrentStageControl() const { return _currentStageControl.get(); }
    const std::shared_ptr<PersistentStageInfo>& PersistentInfoAboutCurrentStage() const {
        return _persistentInfoAboutCurrentStage;
    }
    void SetPersistentInfoAboutCurrentStage(std::shared_ptr<PersistentStageInfo> value);
    const std::shared_ptr<PersistentPreviousStagesInfo>& PersistentInfoAboutPreviousStages() const {
        return _persistentInfoAboutPreviousStage;
    }
    void SetPersistentInfoAboutPreviousStages(std::shared_ptr<PersistentPreviousStagesInfo> value);
    const std::string& ZoomInAudioItem() const { return _zoomInAudioItem; }
    void SetZoomInAudioItem(std::string value) { _zoomInAudioItem = std::move(value); }
    const std::string& ZoomOutAudioItem() const { return _zoomOutAudioItem; }
    void SetZoomOutAudioItem(std::string value) { _zoomOutAudioItem = std::move(value); }
    InternalCallEventData* InternalCallData() { return &_internalCallData; }
    InputCallEventData* InputCallData() { return &_inputCallData; }

    // Game-control switches: while false no stage changes, and no tap reaches the stage.
    bool CanTransitionStage() const { return _canTransitionStage; }
    void SetCanTransitionStage(bool value) { _canTransitionStage = value; }
    bool CanUseInputClicksInStage() const { return _canUseInputClicksInStage; }
    void SetCanUseInputClicksInStage(bool value) { _canUseInputClicksInStage = value; }

    std::vector<engine::Ref<StageControl>> AllStageControlFromScene;

    bool LightTransitionInProgress = false;
    float LightTransitionElapsedTime = 0.0f;
    float LightTransitionTime = 0.0f;
    std::shared_ptr<StageLightData> TransitionLightTo;
    std::shared_ptr<StageLightData> TransitionLightTemp;
    std::shared_ptr<StageLightData> TransitionLightSampledFromScene;
    engine::AnimationCurve TransitionCurveLight;

    engine::Event<> AfterNewStageEnter;
    engine::Event<const std::shared_ptr<Stage>&, const std::shared_ptr<Stage>&> NewStageEnter;
    engine::Event<> LoadingFinishedEvent;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StallStageInitForOneFrame();
    // Enters the stage of that name from its constraint's default angles; false when none has it.
    bool enterStageByName(const std::string& name);
    void enterStartingStage();
    void enterWithDefaultAngles(StageControl* control);
    void restorePreviousStages();
    void setUpCamera(const StageControl& control, bool useDefaultAngles);
    void endLightTransition();
    void forwardInput(const ZoneFlagsWrap& zoneFlags, InputCallEnum inputCall);

    engine::Ref<StageControl> _startingStageControl;
    engine::Ref<StageControl> _currentStageControl;
    std::shared_ptr<PersistentStageInfo> _persistentInfoAboutCurrentStage;
    std::shared_ptr<PersistentPreviousStagesInfo> _persistentInfoAboutPreviousStage;
    std::string _zoomInAudioItem = "ui_zoom_in_S";
    std::string _zoomOutAudioItem = "ui_zoom_out_S";
    InternalCallEventData _internalCallData;
    InputCallEventData _inputCallData;
    bool _canTransitionStage = true;
    bool _canUseInputClicksInStage = true;
    engine::SubscriptionSet _inputSubscriptions;
};

}  // namespace game
