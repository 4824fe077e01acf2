/*
 * Makes the stages, ids, progress values and logic graphs behind the menu, the loading screen and
 * the chapter. A graph is built by adding an entry that waits for an event and connecting it to
 * the nodes that act on it. Graphs name scene objects by id, so they can be made before any scene
 * exists. MakeChapterAssets fills one struct step by step and hands it to other builders on the
 * way, so the order of its steps matters.
 */
#include "content/sample_assets.h"

#include "content/chapter_audio.h"
#include "content/inventory_content.h"
#include "content/graph_builder.h"
#include "content/power_content.h"
#include "content/mechanism_parts.h"
#include "content/scene_parts.h"
#include "content/scenes.h"
#include "engine/data_asset.h"
#include "foundation/object_id.h"
#include "frontend/startup/load_engine_level_logic_node.h"
#include "logic/list_for_logic_node.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_list_for_logic_node.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"
#include "objects/phase_info.h"
#include "foundation/normalized_xy_curve.h"
#include "player/camera/camera_speed_data.h"
#include "progress/profiles/set_active_profile_engine_scene_logic_node.h"
#include "progress/saves/persistent_chapter_time_counter.h"
#include "progress/saves/persistent_previous_stages_info.h"
#include "progress/saves/persistent_stage_info.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"
#include "progress/stages/set_stage_logic_node.h"
#include "progress/stages/stage.h"
#include "progress/stages/stages_graph.h"
#include "progress/stages/transition.h"

namespace content {

namespace {

using game::NodeSlotEnum;

// A tap in the stage goes to the stage registered under target.
void TapGoesTo(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& target) {
    auto tap = AddEntry<game::InputCallEventVerifier>(graph);
    tap->SetInputCall(game::InputCallEnum::Click);
    auto go = AddNode<game::SetStageLogicNode>(graph);
    // The stage is named by id, so the id must be the one that the stage is registered under in
    // the scene.
    go->SetNewStageObjectID(target);
    Connect(tap, go);
}

std::shared_ptr<game::StagesGraph> MakeStagesGraph(const char* name) {
    auto graph = engine::MakeAsset<game::StagesGraph>(name);
    // The camera closes on its goal at up to 20 units a second, slowing over the last unit.
    auto speeds = engine::MakeAsset<game::CameraSpeedData>(std::string(name) + " speeds");
    speeds->SetSourceFollowSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
    speeds->SetTargetFollowSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
    speeds->SetVectorUpFollowSpeed(360.0f);
    // Each stages graph has its own speed asset, so tuning the chapter's camera leaves the menu's
    // alone.
    graph->SetGlobalCameraSpeedData(speeds);
    return graph;
}

}  // namespace

MenuAssets MakeMenuAssets() {
    MenuAssets a;
    a.stages = MakeStagesGraph("MainMenu stages");
    a.menu = MakeStage("Menu", a.stages, false);
    a.menuId = MakeId("MenuStage_1");
    a.menuHandlerId = MakeId("MenuHandler_1");
    a.menuGraph = engine::MakeAsset<game::LogicGraph>("Menu graph");
    auto& g = *a.menuGraph;
    auto play = AddEntry<game::CustomSignalEventVerifier>(g);
    play->SetCustomSignal("play");
    // The profile's scene is set before the loading scene opens, because the loading graph takes
    // its destination from the profile. "play" thus stores kChapterScene, opens kLoadingScene, and
    // the chapter is loaded from there.
    auto next = AddNode<game::SetActiveProfileEngineSceneLogicNode>(g);
    next->SetLevelName(kChapterScene);
    auto load = AddNode<game::LoadEngineLevelLogicNode>(g);
    load->SetLevelToLoad(kLoadingScene);
    Connect(play, next);
    Connect(next, load);
    return a;
}

LoadingAssets MakeLoadingAssets() {
    LoadingAssets a;
    a.barId = MakeId("LoadingBar_1");
    a.graph = engine::MakeAsset<game::LogicGraph>("Loading graph");
    auto started = AddEntry<game::CustomSignalEventVerifier>(*a.graph);
    // Waits until the loading scene's stage manager has started, rather than loading as soon as
    // the scene appears.
    started->SetCustomSignal("sys_stageManagerStarted");
    auto load = AddNode<game::LoadEngineLevelLogicNode>(*a.graph);
    load->SetAsyncLoad(true);
    load->SetLoadSceneFromCurrentProfile(true);
    load->SetLevelToLoad(kMainMenuScene);
    load->SetFadeOutDuration(0.5f);
    // The bar is found by id, so the loading scene's bar object must carry this same id.
    load->SetLoadStateImplementatorID(a.barId);
    Connect(started, load);
    return a;
}

ChapterAssets MakeChapterAssets() {
    ChapterAssets a;
    a.stages = MakeStagesGraph("Introduction stages");
    a.hall = MakeStage("Hall", a.stages, false);
    a.desk = MakeStage("Desk", a.stages, true);  // entering the desk stores it as the stage to resume at
    a.window = MakeStage("Window", a.stages, false);
    // The links form a loop, hall to desk to window and back to the hall, with a shortcut from the
    // desk to the hall. The taps set up below follow the loop.
    LinkStages(a.hall, a.desk, 0.5f);
    LinkStages(a.desk, a.window, 0.5f);
    LinkStages(a.window, a.hall, 0.5f);
    LinkStages(a.desk, a.hall, 0.5f);
    // Each id pairs with a stage or handler made by the scene. The same asset has to be used on
    // both sides, in the graphs here and on the objects there.
    a.hallId = MakeId("HallStage_1");
    a.deskId = MakeId("DeskStage_2");
    a.windowId = MakeId("WindowStage_3");
    a.hallHandlerId = MakeId("HallHandler_1");
    a.deskHandlerId = MakeId("DeskHandler_2");
    a.windowHandlerId = MakeId("WindowHandler_3");
    a.drawerId = MakeId("DeskDrawer_1");

    // One phase asset serves two graphs: the desk's verifier uses it to recognise an opened
    // drawer, and the start graph to put the drawer back. Changing it changes both, which keeps
    // them in agreement.
    a.drawerOpen = engine::MakeAsset<game::PhaseInfo>("DrawerOpen");
    a.drawerOpen->SetPhase(1.0f);
    a.drawerOpen->SetRangeMinus(0.2f);

    a.progress = engine::MakeAsset<game::ValueGraph>("IntroductionProgress");
    a.drawerOpened = engine::MakeAsset<game::ProgressValueNode>("DrawerOpened");
    a.drawerOpened->SetNodeName("DrawerOpened");
    a.drawerOpened->SetIsCheckPoint(true);
    // The node gets its graph as a plain pointer, while the graph's list shares ownership of the
    // node. They don't keep each other alive in a circle, but a.progress must be held for as long
    // as the node is in use.
    a.drawerOpened->SetParentGraph(a.progress.get());
    a.progress->ValueNodes().push_back(a.drawerOpened);
    a.stageInfo = engine::MakeAsset<game::PersistentStageInfo>("IntroductionStage");
    a.previousStages = engine::MakeAsset<game::PersistentPreviousStagesInfo>("IntroductionPreviousStages");
    a.playTime = engine::MakeAsset<game::PersistentChapterTimeCounter>("IntroductionTime");

    a.hallGraph = engine::MakeAsset<game::LogicGraph>("Hall graph");
    // The hall graph gets only its power nodes here; its taps have to wait for the puzzles at the
    // end.
    AddPowerNodes(*a.hallGraph);
    a.windowGraph = engine::MakeAsset<game::LogicGraph>("Window graph");
    // Closes the loop of taps: off the doors, a tap in the hall leads to the desk, one at the desk
    // to the window, and one at the window back to the hall.
    TapGoesTo(*a.windowGraph, a.hallId);

    // The desk: a tap looks out of the window; pulling the drawer open is the chapter's progress.
    a.deskGraph = engine::MakeAsset<game::LogicGraph>("Desk graph");
    TapGoesTo(*a.deskGraph, a.windowId);
    auto opened = AddEntry<game::SimpleAnimatorTriggerEventVerifier>(*a.deskGraph);
    opened->SetTriggerType(game::AnimatorTriggerTypeEnum::OrdinaryTrigger);
    // Only the drawer's animator is listed, so other parts on the desk don't count as the drawer
    // being opened.
    opened->IDList()->List().push_back(a.drawerId);
    opened->PhaseList()->List().push_back(a.drawerOpen);
    // Asked before the progress is set: the chapter is finished only by the first opening.
    a.finish = AddChapterFinishNodes(*a.deskGraph, opened, a.drawerOpened);
    auto progress = AddNode<game::ProgressNodeManualSetLogicNode>(*a.deskGraph);
    progress->ValueNodeList()->List().push_back(a.drawerOpened);
    // Later openings set the same 1 again, so repeating this step leaves the value unchanged.
    progress->SetValueToSet(1.0f);
    Connect(opened, progress);
    // The effects are given the progress node rather than the opening itself, so they belong after
    // the value is set.
    a.drawerEffects = AddDrawerOpenedEffects(*a.deskGraph, progress);
    // Adds to the desk graph built above and needs the desk handler's id, so both must exist by
    // now.
    a.mechanisms = MakeMechanismAssets(*a.deskGraph, a.deskHandlerId);

    // While the chapter loads, the graph puts the drawer where the saved progress says it is.
    a.startGraph = engine::MakeAsset<game::LogicGraph>("Introduction start graph");
    // This chain has a single path, from the start signal through the query to the restore. There
    // is no node for a drawer that is still closed, which keeps the pose the scene gives it.
    auto started = AddEntry<game::CustomSignalEventVerifier>(*a.startGraph);
    started->SetCustomSignal("sys_stageManagerStarted");
    auto isOpen = AddNode<game::ValueNodeQueryBasicLogicNode>(*a.startGraph);
    // The query reads the very node that the desk graph sets to 1, not a copy, so it follows the
    // saved progress.
    isOpen->SetQueryNode(a.drawerOpened);
    auto restore = AddNode<game::InitSimpleActionAnimatorLogicNode>(*a.startGraph);
    restore->SetSimpleActionAnimatorID(a.drawerId);
    restore->SetUsePhaseInfo(true);
    restore->SetNewPhaseByInfo(a.drawerOpen);
    Connect(started, isOpen);
    Connect(isOpen, restore);
    // The builders from here on receive the struct itself and can use only what has been filled in
    // so far. A field that one of them reads must be assigned above its call.
    a.audio = MakeChapterAudio(a);
    // Held by pointer because the header only declares InventoryAssets and leaves its definition
    // to the inventory's own header.
    a.inventory = std::make_shared<InventoryAssets>(MakeInventoryAssets(a));
    a.puzzles = MakePlacedPuzzles(a);
    // Comes last because the taps are made from the finished list of puzzles. A tap that hits none
    // of their doors goes to the desk.
    AddHallTaps(*a.hallGraph, a.puzzles, a.deskId);
    return a;
}

}  // namespace content
