// The main menu, the loading scene and the sample chapter.

#include "content/chapter_audio.h"
#include "content/power_content.h"
#include "content/inventory_content.h"
#include "content/mechanism_parts.h"
#include "content/sample_assets.h"
#include "content/menu_screens.h"
#include "content/scene_parts.h"
#include "content/scenes.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "foundation/identifiable_component.h"
#include "foundation/normalized_xy_curve.h"
#include "frontend/startup/loading_scene_load_state_implementator.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/animator_movable_simple_data.h"
#include "player/input/input_plane_marker.h"
#include "logic/values/value_graph.h"
#include "progress/saves/check_point_manager.h"
#include "progress/saves/persistent_chapter_time_counter.h"
#include "progress/saves/persistent_previous_stages_info.h"
#include "progress/saves/persistent_stage_info.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/time_manager.h"
#include "progress/stages/stage_manager.h"

namespace content {

// The stage manager gets no graph here; the menu's logic runs on the handler of its one stage,
// which is also the starting stage.
void BuildMainMenuScene(engine::Scene&, const MenuAssets& a) {
    AddCommonManagers();
    AddMainMenuScreens();
    auto* stages = AddStageManager(nullptr);
    auto* menu = AddStageControl(a.menu, a.menuId, a.menuHandlerId, a.menuGraph, {0, 1, 0});
    stages->SetStartingStageControl(menu);
}

// This scene has no stage control and no starting stage: its graph sits on the stage manager's own
// handler, and the bar is registered under an ID.
void BuildLoadingScene(engine::Scene&, const LoadingAssets& a) {
    AddCommonManagers();
    auto* bar = engine::GameObject::Create("LoadingBar");
    bar->AddComponent<game::IdentifiableComponent>()->SetCompID(a.barId);
    auto* display = bar->AddComponent<game::LoadingScene_LoadStateImplementator>();
    display->LoadSlider = bar->AddComponent<engine::Slider>();
    AddStageManager(a.graph);
}

namespace {

// A drawer that slides half a unit along +x from the desk's pivot.
game::ActionObject* AddDrawer(const ChapterAssets& a, engine::Vector3 pivot) {
    // The drawer needs several helpers: a marker for the input plane, two objects marking the ends
    // of its travel, and the linear animator that moves it between them. The action object is
    // returned so that the caller can attach sound to it.
    auto* drawer = engine::GameObject::Create("Drawer");
    AddDrawerEffectObjects(*drawer, a.drawerEffects);
    drawer->transform()->SetPosition(pivot);
    drawer->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = drawer->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* object = drawer->AddComponent<game::ActionObject>();

    auto* markerObject = engine::GameObject::Create("DrawerInputPlane");
    markerObject->transform()->SetPosition(pivot);
    // The turn is about x, the axis the drawer slides along, so it tilts the plane without turning
    // it away from the direction of travel.
    markerObject->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    object->SetDefinedInputPlane(markerObject->AddComponent<game::InputPlaneMarker>());

    // The end markers are not children of the drawer, so they stay put while it moves. With the
    // desk's pivot at (4, 1, 0), it opens to (4.5, 1, 0).
    auto* start = engine::GameObject::Create("DrawerClosed");
    start->transform()->SetPosition(pivot);
    auto* end = engine::GameObject::Create("DrawerOpen");
    end->transform()->SetPosition(pivot + engine::Vector3(0.5f, 0, 0));

    auto* animatorObject = engine::GameObject::Create("DrawerLinear");
    auto* linear = animatorObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    linear->SetCompID(a.drawerId);
    linear->SetAnimatedActionObject(object);
    linear->SetStartObject(start->transform());
    linear->SetEndObject(end->transform());
    auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("Drawer tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
    linear->SetAnimatorData_MovableSimple(tuning);
    // The drawer knows the desk's handler by ID only, so this must be the ID the desk's stage
    // control is given.
    linear->SetLogicHandlerID(a.deskHandlerId);
    linear->SetOrdinaryTriggers({a.drawerOpen});
    // The link is needed both ways: the animator was given the object to move above, and here the
    // object gets the animator as a receiver of its input.
    object->RecieverAnimators().emplace_back(linear);
    return object;
}

}  // namespace

// Persistence is set up first, then the stage manager and stages, and last the contents placed in
// them. The progress, stage and time assets are each handed to both persistence and the manager
// working with them, so both sides must get the same object for a save to hold what the manager
// changed.
void BuildChapterScene(engine::Scene&, const ChapterAssets& a) {
    AddCommonManagers();
    AddPauseMenu();
    auto* persistence = engine::GameObject::Create("Persistence")->AddComponent<game::PersistenceManager>();
    persistence->ProgressBlock().SetBlockID("INTRO_PROGRESS");
    persistence->ProgressBlock().PersistenceList() = {a.progress};
    persistence->StageBlock().SetBlockID("INTRO_STAGE");
    persistence->StageBlock().PersistenceList() = {a.stageInfo};
    persistence->StagePreviousBlock().SetBlockID("INTRO_PREVIOUS");
    persistence->StagePreviousBlock().PersistenceList() = {a.previousStages};
    // The list has to be sized before entry 0 is touched. The play time goes here because the
    // three blocks above are taken by progress, current stage and previous stages.
    persistence->PersistenceBlocks().resize(1);
    persistence->PersistenceBlocks()[0].SetBlockID("INTRO_TIME");
    persistence->PersistenceBlocks()[0].PersistenceList() = {a.playTime};
    engine::GameObject::Create("Time")->AddComponent<game::TimeManager>()->SetPersistentTimeCounter(a.playTime);
    engine::GameObject::Create("Checkpoints")->AddComponent<game::CheckPointManager>()->SetValueProgressGraph(a.progress);

    // The start graph belongs to the manager's handler and not to a stage, so it does not depend
    // on which stage is entered.
    auto* stages = AddStageManager(a.startGraph);
    stages->SetPersistentInfoAboutCurrentStage(a.stageInfo);
    stages->SetPersistentInfoAboutPreviousStages(a.previousStages);
    // The desk's stage, the drawer and the mechanisms all use this pivot, so changing it moves
    // them together.
    const engine::Vector3 deskPivot{4, 1, 0};
    auto* hall = AddStageControl(a.hall, a.hallId, a.hallHandlerId, a.hallGraph, {0, 1.5f, 0});
    AddStageControl(a.desk, a.deskId, a.deskHandlerId, a.deskGraph, deskPivot);
    AddStageControl(a.window, a.windowId, a.windowHandlerId, a.windowGraph, {-4, 1.5f, 2});
    // Only the hall's control is kept, as the starting stage; the desk and the window are left to
    // be reached from other stages.
    stages->SetStartingStageControl(hall);
    // The drawer is created while the arguments are worked out, so it exists by the time the audio
    // is set up.
    AddChapterAudio(*a.audio, AddDrawer(a, deskPivot));
    AddPowers(a);
    AddChapterFinishObjects(a.finish);
    AddInventoryToChapter(a);
    AddMechanisms(*a.mechanisms, deskPivot);
    // No pivot is passed, unlike for the mechanisms: a puzzle such as the sliding lid stands at a
    // fixed pivot of its own.
    AddPlacedPuzzles(a.puzzles);
}

}  // namespace content
