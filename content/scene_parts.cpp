/*
 * Assembles what the scene builders share, in two kinds of step. MakeId, MakeStage, LinkStages and
 * PanelController only make and connect assets, while the Add functions create scene objects and
 * hang components on them. A stage therefore has to be made before AddStageControl can give it an
 * object, and that object ties the stage, its logic handler and its pivot together.
 * SetExecutionOrders works on the runtime alone and creates nothing.
 */
#include "content/scene_parts.h"

#include <map>
#include <utility>

#include "engine/animation/animator_controller.h"
#include "engine/camera/camera.h"
#include "engine/objects.h"
#include "engine/rendering/light.h"
#include "foundation/components_manager.h"
#include "foundation/resolution_manager.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "player/powers/player_powers_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "foundation/object_id.h"
#include "logic/graphical_logic_handler.h"
#include "logic/logic_graph.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_info.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "progress/profiles/profile_manager.h"
#include "progress/saves/check_point_manager.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/time_manager.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_light_data.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stages_graph.h"
#include "progress/stages/transition.h"
#include "services/reports/bug_report_manager.h"
#include "services/reports/global_settings_manager.h"

namespace content {

// The text becomes both the asset's name and the ID itself, so callers that need many IDs number
// them, as the sliding lid does for its pieces and cells.
std::shared_ptr<game::ObjectID> MakeId(const std::string& text) {
    auto id = engine::MakeAsset<game::ObjectID>(text);
    id->SetID(text);
    return id;
}

// Lower numbers come earlier. Only the relative order counts, and the gaps leave room to slot
// another manager in. Managers without an entry, such as the inventory, get no explicit place.
void SetExecutionOrders(engine::Runtime& runtime) {
    runtime.SetExecutionOrder<game::InputManagerAdvanced>(-100);
    // The bug reports wake among the first, so that they capture the other managers' start-up messages.
    runtime.SetExecutionOrder<game::BugReportManager>(-95);
    // The registry of components stays ahead of the profile, save and stage managers below.
    runtime.SetExecutionOrder<game::ComponentsManager>(-90);
    // From here to the stage manager the chain is profile, saves, time, checkpoints, stages; a new
    // manager that depends on one of them needs a higher number than it.
    runtime.SetExecutionOrder<game::ProfileManager>(-50);
    runtime.SetExecutionOrder<game::PersistenceManager>(-40);
    runtime.SetExecutionOrder<game::TimeManager>(-35);
    runtime.SetExecutionOrder<game::CheckPointManager>(-30);
    runtime.SetExecutionOrder<game::StageManager>(-20);
    // The camera pair is the only one with positive numbers, so both follow the stage manager, and
    // the primary camera follows the camera manager.
    runtime.SetExecutionOrder<game::CameraManager>(90);
    runtime.SetExecutionOrder<game::CameraPrimary>(100);
}

// The menu, loading and chapter builders call this before adding anything else. It leaves out the
// stage manager, which comes from AddStageManager, and the persistence, time and checkpoint
// managers, which the chapter adds itself because they need its assets.
void AddCommonManagers() {
    engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
    engine::GameObject::Create("InputActions")->AddComponent<game::InputActionManager>();
    engine::GameObject::Create("Components")->AddComponent<game::ComponentsManager>();
    engine::GameObject::Create("Profiles")->AddComponent<game::ProfileManager>();
    // One report manager a scene: each scene start rewrites the global information file and the ring of
    // report files goes on from where the last scene left it.
    engine::GameObject::Create("GlobalSettings")->AddComponent<game::GlobalSettingsManager>();
    engine::GameObject::Create("BugReports")->AddComponent<game::BugReportManager>();
    engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
    engine::GameObject::Create("Mixer")->AddComponent<game::AudioMixerManager>();
    engine::GameObject::Create("Resolution")->AddComponent<game::ResolutionManager>();
    engine::GameObject::Create("Inventory")->AddComponent<game::InventoryManager>();
    engine::GameObject::Create("Powers")->AddComponent<game::PlayerPowersManager>();
    engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The light shares the camera's object and so moves with it; the primary camera is handed this
    // light explicitly.
    auto* light = cameraObject->AddComponent<engine::Light>();
    auto* primary = cameraObject->AddComponent<game::CameraPrimary>();
    primary->SetCameraLight(light);
}

// A null graph leaves the handler's list empty, as in the main menu. No starting stage is chosen
// here: a scene that has one sets it on the returned manager once its stage control exists.
game::StageManager* AddStageManager(const std::shared_ptr<game::LogicGraph>& graph) {
    auto* go = engine::GameObject::Create("Stages");
    auto* handler = go->AddComponent<game::GraphicalLogicHandler>();
    if (graph) handler->LogicGraphs().push_back(graph);
    return go->AddComponent<game::StageManager>();
}

// Every stage gets camera, view and light assets of its own, named after it, so tuning one stage
// leaves the others as they are. The graph must not be null, since the new stage is added to it.
std::shared_ptr<game::Stage> MakeStage(const std::string& name, const std::shared_ptr<game::StagesGraph>& graph,
                                       bool saveOnEnter) {
    auto stage = engine::MakeAsset<game::Stage>(name);
    stage->SetStageName(name);
    stage->SetParentGraph(graph);
    stage->SetSaveStageOnEnter(saveOnEnter);
    auto info = engine::MakeAsset<game::CameraInfo>(name + " camera");
    info->SetCameraType(game::CameraTypeEnum::AroundTargetWorld);
    info->SetCameraDistance(3.0f);
    info->SetCameraDistanceLowerAspectRatio(3.5f);
    stage->SetCameraInfo(info);
    auto constraint = engine::MakeAsset<game::CameraDataConstrain>(name + " view");
    // The limit stays just short of 360, which would name the same direction as 0. With looping
    // on, the view can turn past that seam, and the vertical angle below is treated alike.
    constraint->SetAngleHorizontalMax(359.9999f);
    constraint->SetAngleHorizontalLooped(true);
    constraint->SetAngleVerticalMax(359.9999f);
    constraint->SetAngleVerticalLooped(true);
    stage->SetCameraConstraint(constraint);
    stage->SetStageLightData(engine::MakeAsset<game::StageLightData>(name + " light"));
    graph->Stages().push_back(stage);
    return stage;
}

// Links one way only; the way back takes a second call with the stages swapped. Existing links are
// not looked up, so repeating a call appends a second transition.
void LinkStages(const std::shared_ptr<game::Stage>& from, const std::shared_ptr<game::Stage>& to, float time) {
    game::Transition t;
    t.SetDestination(to);
    t.SetTransitionTime(time);
    from->Transitions().push_back(t);
}

// The stage must not be null, as its name is read for the object's name. Unlike in
// AddStageManager, the graph is added without a test, so pass a real one.
game::StageControl* AddStageControl(const std::shared_ptr<game::Stage>& stage, const std::shared_ptr<game::ObjectID>& stageId,
                                    const std::shared_ptr<game::ObjectID>& handlerId,
                                    const std::shared_ptr<game::LogicGraph>& graph, engine::Vector3 pivot) {
    auto* go = engine::GameObject::Create("Stage " + stage->StageName());
    go->transform()->SetPosition(pivot);
    auto* handler = go->AddComponent<game::GraphicalLogicHandler>();
    // The control gets the handler by pointer below; the ID is for those that know only the ID,
    // such as the drawer, which is given the desk handler's.
    handler->SetCompID(handlerId);
    handler->LogicGraphs().push_back(graph);
    auto* control = go->AddComponent<game::StageControl>();
    control->SetCompID(stageId);
    control->SetControledStage(stage);
    // The stage's own object serves as its single object, so the pivot passed in is also that
    // object's position.
    control->SetSingleObject(go->transform());
    control->SetLogicHandler(handler);
    return control;
}

// The cache lasts as long as the program and hands out the same controller again, so a change to a
// returned one shows in every panel using it. Blend times are compared exactly: 0.1 and 0.2 for
// one parameter give two controllers.
std::shared_ptr<engine::AnimatorController> PanelController(const std::string& parameter, float blendSeconds) {
    static std::map<std::pair<std::string, float>, std::shared_ptr<engine::AnimatorController>> controllers;
    // This is a reference into the map: a first request inserts an empty pointer, and the
    // assignment below fills the cached entry.
    auto& c = controllers[{parameter, blendSeconds}];
    if (c) return c;
    c = engine::MakeAsset<engine::AnimatorController>("Panel " + parameter);
    c->parameters.push_back({parameter, engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    // The transitions name states by position in this list, 0 for "Closed" and 1 for "Opened", so
    // reordering it would turn them round.
    layer.states = {{"Closed", 1.0f}, {"Opened", 1.0f}};
    engine::AnimatorStateTransition open{0, 1, {}, false, 1.0f, blendSeconds};
    open.conditions.emplace_back(parameter, engine::AnimatorConditionMode::If);
    engine::AnimatorStateTransition close{1, 0, {}, false, 1.0f, blendSeconds};
    close.conditions.emplace_back(parameter, engine::AnimatorConditionMode::IfNot);
    layer.transitions = {open, close};
    c->layers.push_back(layer);
    return c;
}

}  // namespace content
