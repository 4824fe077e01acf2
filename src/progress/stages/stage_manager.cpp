/*
 * Moves the player from stage to stage and blends the camera light along the way. Start collects
 * the scene's stage controls, and a frame later a routine enters the stored stage or, failing
 * that, the starting one. Both go through SetNewStage, which looks up the graph edge unless told
 * to ignore it, starts the speed and light transition, sets the view, and signals leave and enter
 * to the logic handlers. Update then carries the light blend forward frame by frame. Clicks go to
 * the current control's handler, whose graph may in turn change the stage.
 */
#include "progress/stages/stage_manager.h"

#include "engine/math/mathf.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/bezier_curve.h"
#include "foundation/components_manager.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "player/camera/camera_data.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_info.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/camera/camera_type_enum.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_manager_advanced.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/persistent_previous_stages_info.h"
#include "progress/saves/persistent_stage_info.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_light_data.h"
#include "progress/stages/stages_graph.h"

namespace game {

namespace {

const std::string& NameOf(const StageControl* control) {
    // The function returns a reference, so a missing control or stage needs a string that outlives
    // the call. This lets SetNewStage log both names before it has checked either control.
    static const std::string empty;
    return control && control->ControledStage() ? control->ControledStage()->StageName() : empty;
}

engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

}  // namespace

void StageManager::SetStartingStageControl(StageControl* value) { _startingStageControl = value; }

void StageManager::SetPersistentInfoAboutCurrentStage(std::shared_ptr<PersistentStageInfo> value) {
    _persistentInfoAboutCurrentStage = std::move(value);
}

// The asset is read back once, in Start. One set later still receives new entries, but its saved
// pairs are not restored to the controls.
void StageManager::SetPersistentInfoAboutPreviousStages(std::shared_ptr<PersistentPreviousStagesInfo> value) {
    _persistentInfoAboutPreviousStage = std::move(value);
}

void StageManager::Start() {
    // Both light assets must exist before a blend runs, since Update dereferences the sampled one
    // and writes to the temporary one. They are then reused for each blend.
    TransitionLightTemp = engine::MakeAsset<StageLightData>("TransitionLightTemp");
    TransitionLightSampledFromScene = engine::MakeAsset<StageLightData>("TransitionLightSampledFromScene");
    AllStageControlFromScene.clear();
    for (StageControl* control : engine::FindObjectsOfType<StageControl>()) AllStageControlFromScene.emplace_back(control);
    // Has to follow the collection above: saved names are resolved through
    // AllStageControlFromScene, and an empty list would match none of them.
    if (_persistentInfoAboutPreviousStage) restorePreviousStages();

    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    _inputSubscriptions.Add(input->Clicked.Subscribe(
        [this](const InputInfoAdvanced& info) { forwardInput(info.ZoneFlags(), InputCallEnum::Click); }));
    _inputSubscriptions.Add(input->DoubleClicked.Subscribe(
        [this](const InputInfoAdvanced& info) { forwardInput(info.ZoneFlags(), InputCallEnum::DoubleClick); }));
    // This event hands over the zone flags directly, while the other three carry them inside the
    // input info.
    _inputSubscriptions.Add(
        input->RightClicked.Subscribe([this](ZoneFlagsWrap flags) { forwardInput(flags, InputCallEnum::RightClick); }));
    _inputSubscriptions.Add(input->ClickedDown.Subscribe(
        [this](const InputInfoAdvanced& info) { forwardInput(info.ZoneFlags(), InputCallEnum::ClickDown); }));

    // Looks for a handler on the manager's own object, not on a stage. The event lives on the
    // stack, so the pointer is good only during the call.
    if (auto* handler = GetComponent<GraphicalLogicHandler>()) {
        CustomSignalEventData started("sys_stageManagerStarted");
        handler->NewEvent(&started);
    }
    // Raised before the start-up entry, which waits for the next frame, so a listener cannot count
    // on a current stage.
    LoadingFinishedEvent.Raise();
    if (InventoryManager::InstanceExists()) InventoryManager::Instance()->TraceCarried();
    ComponentsManager::Instance()->RefreshOptimizationComponents();
    StartRoutine(StallStageInitForOneFrame());
}

engine::Routine StageManager::StallStageInitForOneFrame() {
    co_await engine::WaitForNextFrame();
    // Read after the wait, so a name stored in the meantime counts. It is a copy because entering
    // a stage can overwrite the name in the asset.
    const std::string stored =
        _persistentInfoAboutCurrentStage ? _persistentInfoAboutCurrentStage->StoredStageName() : std::string();
    // The starting stage is the fallback for three cases: no stored name, a name that no control
    // carries, and a control that CannotEnter turns down.
    if (stored.empty() || !enterStageByName(stored)) enterStartingStage();
}

namespace {

// Why a stage control cannot be entered from start-up, or null when it can.
const char* CannotEnter(StageControl* control) {
    // The control must have a stage. Both callers see to that: the lookup by name skips controls
    // without one, and enterStartingStage checks it first.
    const auto& stage = control->ControledStage();
    // enterWithDefaultAngles dereferences the constraint, so a stage without one has to be stopped
    // here.
    if (!stage->CameraConstraint()) return "has no camera constraint";
    if (!stage->ParentGraph()) return "has no parent graph";
    if (!control->LogicHandler()) return "has no logic handler";
    return nullptr;
}

}  // namespace

bool StageManager::enterStageByName(const std::string& name) {
    StageControl* control = findStageControlByName(name);
    // An unknown name is not logged, unlike a control that is found but refused. The caller treats
    // both alike.
    if (!control) return false;
    if (const char* reason = CannotEnter(control)) {
        Logging::LogBugReport("Stored stage " + name + " " + reason + ", entering the starting stage.",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return false;
    }
    enterWithDefaultAngles(control);
    return true;
}

// There is no further fallback. If this entry is refused, the current control stays null and
// forwardInput drops clicks until some other call enters a stage.
void StageManager::enterStartingStage() {
    StageControl* control = _startingStageControl.get();
    if (!control || !control->ControledStage()) return;
    if (const char* reason = CannotEnter(control)) {
        Logging::LogBugReport("Starting stage " + NameOf(control) + " " + reason + ", no stage is entered.",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return;
    }
    enterWithDefaultAngles(control);
}

// Needs a control whose stage has a camera constraint, which CannotEnter has established. The
// graph is ignored because at start-up there is normally no current stage whose transitions could
// lead here.
void StageManager::enterWithDefaultAngles(StageControl* control) {
    const auto& constraint = control->ControledStage()->CameraConstraint();
    SetNewStage(control, true, true, constraint->HorizontalDefault(), constraint->VerticalDefault());
}

StageControl* StageManager::findStageControlByName(const std::string& name) const {
    for (const auto& ref : AllStageControlFromScene) {
        StageControl* control = ref.get();
        // Skipping null references and controls without a stage means that a non-null result has a
        // stage, which the callers use unchecked. The list is filled in Start, so a control
        // created later is found only if it is added.
        if (control && control->ControledStage() && control->ControledStage()->StageName() == name) return control;
    }
    return nullptr;
}

void StageManager::restorePreviousStages() {
    // Each entry pairs a stage name with the name of the stage before it. For a pair "desk",
    // "room", the control of "desk" gets the stage of "room" as its previous one. A pair with
    // either name missing from the scene is skipped.
    for (const auto& [stage, previous] : _persistentInfoAboutPreviousStage->savedPreviousStages) {
        StageControl* control = findStageControlByName(stage);
        StageControl* previousControl = findStageControlByName(previous);
        if (control && previousControl) control->SetPreviousStage(previousControl->ControledStage());
    }
}

void StageManager::forwardInput(const ZoneFlagsWrap& zoneFlags, InputCallEnum inputCall) {
    // Clicks on the user interface stop here, so they do not also trigger the stage behind it.
    if (zoneFlags.ContainsUIZone() || !_canUseInputClicksInStage) return;
    StageControl* current = _currentStageControl.get();
    if (!current) return;
    // One event object serves every click and is overwritten by the next. It carries the kind of
    // click, while the zone flags go no further than the test above.
    _inputCallData.inputCall = inputCall;
    if (GraphicalLogicHandler* handler = current->LogicHandler()) handler->NewEvent(&_inputCallData);
}

bool StageManager::SetNewStage(StageControl* stageControl, bool ignoreGraph, bool instantTransition,
                               float instantHorizontal, float instantVerical) {
    StageControl* current = _currentStageControl.get();
    Logging::LogBugReport("Actual stage is: " + NameOf(current) + " and moving to stage: " + NameOf(stageControl),
                          LoggingTagsEnum::PROGRESSNODE, LoggingPriorityEnum::DEBUG);
    // This return and the one for a missing edge come before anything is changed, so a refused
    // call leaves stage, camera and light as they were.
    if (!_canTransitionStage || !stageControl || !stageControl->ControledStage()) return false;
    const std::shared_ptr<Stage> target = stageControl->ControledStage();

    // These values stand when the graph is ignored: default angles, no transition speed and a time
    // of 0, which makes StartTransition apply the light at once.
    bool useDefaultAngles = true;
    std::shared_ptr<CameraSpeedData> transitionSpeed;
    float transitionTime = 0.0f;
    engine::AnimationCurve transitionCurve;
    if (!ignoreGraph) {
        const Transition* taken = nullptr;
        if (current && current->ControledStage()) {
            for (const Transition& t : current->ControledStage()->Transitions()) {
                // The first matching edge wins when several lead to the same stage. An edge whose
                // destination no longer exists yields null and cannot match, as the target is not
                // null here.
                if (t.Destination() == target) {
                    taken = &t;
                    break;
                }
            }
        }
        // Also covers having no current stage: without one there are no edges to search, so only a
        // call that ignores the graph can enter the first stage.
        if (!taken) return false;
        useDefaultAngles = taken->UseDefaultSettings();
        if (taken->UseGlobalSpeedData()) {
            // The shared speeds come from the graph of the stage being entered, not of the one
            // being left. They stay null if it has no graph.
            if (const auto graph = target->ParentGraph()) transitionSpeed = graph->GlobalCameraSpeedData();
        } else {
            transitionSpeed = taken->CameraSpeedData();
        }
        transitionTime = taken->TransitionTime();
        transitionCurve = taken->TransitionCurve();
        if (taken->PreviousStage() || taken->CopyPreviousStage()) {
            // Copying takes precedence over the edge's own previous stage. If the player went from
            // "room" to "desk", a copying edge from "desk" to "drawer" gives "drawer" the previous
            // stage "room", so going back skips "desk". The current control is not null here,
            // because an edge was found among its stage's transitions.
            stageControl->SetPreviousStage(taken->CopyPreviousStage() ? current->PreviousStage() : taken->PreviousStage());
            if (_persistentInfoAboutPreviousStage && stageControl->PreviousStage())
                _persistentInfoAboutPreviousStage->savePreviousStage(target->StageName(),
                                                                     stageControl->PreviousStage()->StageName());
        }
    }
    // Runs before the leave event and the new view, so the starting light is sampled before either
    // can affect the camera.
    StartTransition(transitionTime, transitionCurve, transitionSpeed, target->FinalCameraSpeedData(), target->StageLightData());

    if (current) {
        // Sent while the old control is still the current one, so a graph reacting to it sees the
        // stage it is leaving. The event object is shared with the enter event, so its kind must
        // be set before each send.
        _internalCallData.internalCall = InternalCallEnum::StageLeave;
        if (GraphicalLogicHandler* handler = current->LogicHandler()) handler->NewEvent(&_internalCallData);
    }
    setUpCamera(*stageControl, useDefaultAngles);
    const std::shared_ptr<Stage> oldStage = current ? current->ControledStage() : nullptr;
    // Affects the view alone: speed and light follow the transition time instead. The angles are
    // written after setUpCamera so that they are the last ones set before the jump.
    if (instantTransition) {
        if (CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera()) {
            CameraData& data = CameraManager::Instance()->GetCameraData();
            data.SetHorizontalAngle(instantHorizontal);
            data.SetVerticalAngle(instantVerical);
            camera->InstantTransition();
        }
    }

    // Must precede the enter event. A graph that changes the stage from inside that event then has
    // its transitions looked up from the new stage rather than the old one.
    _currentStageControl = stageControl;
    _internalCallData.internalCall = InternalCallEnum::StageEnter;
    if (GraphicalLogicHandler* handler = stageControl->LogicHandler()) handler->NewEvent(&_internalCallData);

    // A graph may have changed the stage again inside the enter event: what follows is about the
    // stage that is current now.
    StageControl* now = _currentStageControl.get();
    const std::shared_ptr<Stage> newStage = now ? now->ControledStage() : nullptr;
    // Null stands for the current stage. Inventory item stages are left out, so entering one keeps
    // the previously stored name for the next start.
    if (newStage && newStage->SaveStageOnEnter() && !now->IsInventoryItemStage()) WriteToToPersistentStageInfoAsset(nullptr);
    // With nested changes the inner call reports first. If "A" leads to "B" and the enter graph of
    // "B" moves on to "C", listeners get B to C from the inner call, then A to C from the outer
    // one.
    NewStageEnter.Raise(oldStage, newStage);
    GameTrace::Write(GameTrace::Kind::Stage, [&] {
        const auto name = [](const std::shared_ptr<Stage>& s) { return s ? s->StageName() : std::string("none"); };
        return "stage left " + name(oldStage) + ", entered " + name(newStage);
    });
    AfterNewStageEnter.Raise();
    return true;
}

// Picks the camera call from two choices, the camera type and the stage type. A pair with no
// branch below, or a stage without camera info, leaves the view unchanged. The control must have a
// stage.
void StageManager::setUpCamera(const StageControl& control, bool useDefaultAngles) {
    const Stage& stage = *control.ControledStage();
    const auto& info = stage.CameraInfo();
    if (!info) return;
    const CameraTypeEnum type = info->CameraType();
    // The local and world variants of a type share one branch, and this flag is what tells them
    // apart in the call.
    const bool local = IsLocalCameraType(type);
    CameraManager* cameras = CameraManager::Instance();
    const auto& constraint = stage.CameraConstraint();
    switch (type) {
        case CameraTypeEnum::AroundTargetLocal:
        case CameraTypeEnum::AroundTargetWorld:
            // A single object serves as both target and source, so this call and the one in the
            // around-source branch take the same object. For curves the branches differ: each uses
            // the curve and phase data of its own side.
            if (stage.StageType() == StageTypeEnum::SingleObject)
                cameras->SetNewView_AroundTarget(local, ObjectOf(control.SingleObject()), constraint, useDefaultAngles,
                                                 info->CurrentCameraDistance(), info->AnglePerHeight(),
                                                 info->TargetOffset(), info->SourceOffset());
            else if (stage.StageType() == StageTypeEnum::SingleCurve)
                cameras->SetNewView_AroundTarget(local, control.TargetCurve(), stage.TargetPhaseAnimationData(), constraint,
                                                 useDefaultAngles, info->CurrentCameraDistance(), info->AnglePerHeight(),
                                                 info->TargetOffset(), info->SourceOffset());
            break;
        case CameraTypeEnum::AroundSourceLocal:
        case CameraTypeEnum::AroundSourceWorld:
            if (stage.StageType() == StageTypeEnum::SingleObject)
                cameras->SetNewView_AroundSource(local, ObjectOf(control.SingleObject()), constraint, useDefaultAngles,
                                                 info->CurrentCameraDistance(), info->AnglePerHeight(),
                                                 info->TargetOffset(), info->SourceOffset());
            else if (stage.StageType() == StageTypeEnum::SingleCurve)
                cameras->SetNewView_AroundSource(local, control.SourceCurve(), stage.SourcePhaseAnimationData(), constraint,
                                                 useDefaultAngles, info->CurrentCameraDistance(), info->AnglePerHeight(),
                                                 info->TargetOffset(), info->SourceOffset());
            break;
        case CameraTypeEnum::FromSourceToTargetLocal:
        case CameraTypeEnum::FromSourceToTargetWorld:
            // The view is defined by its two ends, each an object or a curve, and a curve brings
            // its phase data along. No constraint, distance or default angles are passed, so
            // useDefaultAngles has no effect here.
            switch (stage.StageType()) {
                case StageTypeEnum::SourceObjectTargetObject:
                    cameras->SetNewView_FromSourceToTargetLocal(local, ObjectOf(control.SourceObject()),
                                                                ObjectOf(control.TargetObject()));
                    break;
                case StageTypeEnum::SourceCurveTargetCurve:
                    cameras->SetNewView_FromSourceToTargetLocal(local, control.SourceCurve(), control.TargetCurve(),
                                                                stage.SourcePhaseAnimationData(),
                                                                stage.TargetPhaseAnimationData());
                    break;
                case StageTypeEnum::SourceObjectTargetCurve:
                    cameras->SetNewView_FromSourceToTargetLocal(local, ObjectOf(control.SourceObject()),
                                                                control.TargetCurve(), stage.TargetPhaseAnimationData());
                    break;
                case StageTypeEnum::SourceCurveTargetObject:
                    cameras->SetNewView_FromSourceToTargetLocal(local, control.SourceCurve(),
                                                                ObjectOf(control.TargetObject()),
                                                                stage.SourcePhaseAnimationData());
                    break;
                default:
                    break;
            }
            break;
    }
}

void StageManager::StartTransition(float transitionTime, const engine::AnimationCurve& transitionCurve,
                                   const std::shared_ptr<CameraSpeedData>& cameraSpeedDataForTransition,
                                   const std::shared_ptr<CameraSpeedData>& cameraSpeedDataFinal,
                                   const std::shared_ptr<StageLightData>& lightTo) {
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    if (camera)
        camera->StartCameraSpeedTransition(transitionTime, transitionCurve, cameraSpeedDataForTransition,
                                           cameraSpeedDataFinal);
    // Zero means an instant change. Letting only other values through also protects Update, which
    // divides by this time.
    if (transitionTime != 0.0f) {
        // A blend needs a light to end on, because Update dereferences the target while the flag
        // is set.
        if (!lightTo) return;
        LightTransitionInProgress = true;
        LightTransitionElapsedTime = 0.0f;
        LightTransitionTime = transitionTime;
        TransitionCurveLight = transitionCurve;
        // Starting from the camera's own light avoids a jump when a blend is interrupted. If
        // intensity was halfway from 1 to 3, the new blend starts at 2.
        if (camera) camera->FillLightDataFromCameraLight(TransitionLightSampledFromScene.get());
        TransitionLightTo = lightTo;
        return;
    }
    // An instant change also ends a blend still running from an earlier transition.
    endLightTransition();
    if (camera) camera->ApplyLightData(lightTo.get());
}

// Flag and target are cleared together, as Update relies on a target being there while the flag is
// set. The sampled and temporary assets are kept for the next blend.
void StageManager::endLightTransition() {
    LightTransitionInProgress = false;
    LightTransitionElapsedTime = 0.0f;
    LightTransitionTime = 0.0f;
    TransitionLightTo.reset();
}

void StageManager::Update() {
    if (!LightTransitionInProgress) return;
    LightTransitionElapsedTime += engine::Time::deltaTime();
    // With a time of 2 seconds, 0.5 elapsed gives 0.25. On a linear curve, intensity going from 1
    // to 3 is then 1.5.
    const float t = LightTransitionElapsedTime / LightTransitionTime;
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    if (t >= 1.0f) {
        // Applies the target itself rather than the curve's last value, so the blend ends exactly
        // on it even if the curve does not reach 1. It must come before endLightTransition, which
        // releases the target.
        if (camera) camera->ApplyLightData(TransitionLightTo.get());
        endLightTransition();
        return;
    }
    // A curve that swings below 0 or above 1 is cut off, so the light stays between its two ends.
    const float k = engine::Mathf::Clamp01(TransitionCurveLight.Evaluate(t));
    const StageLightData& from = *TransitionLightSampledFromScene;
    const StageLightData& to = *TransitionLightTo;
    // The mix goes into a separate asset because the target belongs to the stage: writing there
    // would change the stage's light for good.
    TransitionLightTemp->SetRange(engine::Mathf::Lerp(from.Range(), to.Range(), k));
    TransitionLightTemp->SetColor(engine::Color::Lerp(from.Color(), to.Color(), k));
    TransitionLightTemp->SetIntensity(engine::Mathf::Lerp(from.Intensity(), to.Intensity(), k));
    TransitionLightTemp->SetBounceIntensity(engine::Mathf::Lerp(from.BounceIntensity(), to.BounceIntensity(), k));
    if (camera) camera->ApplyLightData(TransitionLightTemp.get());
}

void StageManager::SetPreviousStage() {
    StageControl* current = _currentStageControl.get();
    if (!current || !current->PreviousStage()) return;
    // Going back needs an edge from the current stage to the previous one, and is refused without
    // it. The lookup may return null, which SetNewStage rejects. The two angles go unused, as the
    // change is not instant.
    SetNewStage(findStageControlByName(current->PreviousStage()->StageName()), false, false, 0.0f, 0.0f);
}

void StageManager::WriteToToPersistentStageInfoAsset(const std::shared_ptr<Stage>& storingStage) {
    if (!_persistentInfoAboutCurrentStage) return;
    std::shared_ptr<Stage> stage = storingStage;
    if (!stage && _currentStageControl) stage = _currentStageControl->ControledStage();
    if (!stage) return;
    // The name has to be in the asset before the save below, or the earlier stage would be
    // written.
    _persistentInfoAboutCurrentStage->SetStoredStageName(stage->StageName());
    PersistenceManager::Instance()->SaveStageBlock();
}

void StageManager::WriteToPersistentPreviousStageInfoAsset(const std::shared_ptr<Stage>& nextStage,
                                                           std::shared_ptr<Stage> previousStage) {
    StageControl* control = nextStage ? findStageControlByName(nextStage->StageName()) : nullptr;
    if (!control) return;
    // The default is the current control's previous stage, not the current stage itself, as with a
    // copying transition. If that is null too, the control's previous stage is cleared and the
    // asset keeps its entry.
    if (!previousStage && _currentStageControl) previousStage = _currentStageControl->PreviousStage();
    control->SetPreviousStage(previousStage);
    if (_persistentInfoAboutPreviousStage && previousStage)
        _persistentInfoAboutPreviousStage->savePreviousStage(control->ControledStage()->StageName(),
                                                             previousStage->StageName());
}

}  // namespace game
