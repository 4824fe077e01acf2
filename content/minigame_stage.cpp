#include "content/minigame_stage.h"

#include "content/graph_builder.h"
#include "content/sample_assets.h"
#include "content/scene_parts.h"
#include "logic/scene/raycast_id_object_logic_node.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"
#include "progress/stages/set_stage_logic_node.h"
#include "progress/stages/stage.h"
#include "puzzles/contract/minigame_operation_logic_node.h"

namespace content {

MinigameStage MakeMinigameStage(ChapterAssets& chapter, const MinigameStagePlan& plan) {
    MinigameStage s;
    s.stage = MakeStage(plan.name, chapter.stages, false);
    LinkStages(chapter.hall, s.stage, 0.5f);
    LinkStages(s.stage, chapter.hall, 0.5f);
    s.solved = engine::MakeAsset<game::ProgressValueNode>(plan.solvedValue);
    s.solved->SetNodeName(plan.solvedValue);
    s.solved->SetIsCheckPoint(true);
    s.solved->SetParentGraph(chapter.progress.get());
    chapter.progress->ValueNodes().push_back(s.solved);

    s.graph = engine::MakeAsset<game::LogicGraph>(plan.name + " graph");
    auto& g = *s.graph;
    auto minigame = [&](game::MinigameOperationEnum op) { return MinigameOperation(g, plan.minigameId, op); };
    auto enter = AddEntry<game::InternalCallEventVerifier>(g);
    enter->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    notSolved->SetQueryNode(s.solved);
    Connect(enter, notSolved);
    Connect(notSolved, minigame(game::MinigameOperationEnum::Enter), game::NodeSlotEnum::S2);
    auto leave = AddEntry<game::InternalCallEventVerifier>(g);
    leave->SetInternalCall(game::InternalCallEnum::StageLeave);
    Connect(leave, minigame(game::MinigameOperationEnum::Exit));
    auto tap = AddEntry<game::InputCallEventVerifier>(g);
    tap->SetInputCall(game::InputCallEnum::Click);
    auto back = AddNode<game::SetStageLogicNode>(g);
    back->SetNewStageObjectID(chapter.hallId);
    Connect(tap, back);

    if (!plan.endSignal.empty())
        Connect(AddSolvedRecord(g, plan.endSignal, s.solved), minigame(game::MinigameOperationEnum::Exit));
    return s;
}

std::shared_ptr<game::BaseGUILogicNode> MinigameOperation(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& minigame,
                                                          game::MinigameOperationEnum op) {
    auto node = AddNode<game::MinigameOperationLogicNode>(graph);
    node->SetMinigameID(minigame);
    node->SetMinigameOperation(op);
    return node;
}

std::shared_ptr<game::BaseGUILogicNode> AddSolvedRecord(game::LogicGraph& graph, const std::string& endSignal,
                                                        const std::shared_ptr<game::ProgressValueNode>& solved) {
    auto done = AddEntry<game::CustomSignalEventVerifier>(graph);
    done->SetCustomSignal(endSignal);
    auto record = AddNode<game::ProgressNodeManualSetLogicNode>(graph);
    record->ValueNodeList()->List().push_back(solved);
    record->SetValueToSet(1.0f);
    Connect(done, record);
    return record;
}

std::shared_ptr<game::BaseGUILogicNode> AddSolvedAtLoad(ChapterAssets& chapter,
                                                        const std::shared_ptr<game::ProgressValueNode>& solved) {
    auto& start = *chapter.startGraph;
    auto started = AddEntry<game::CustomSignalEventVerifier>(start);
    started->SetCustomSignal("sys_stageManagerStarted");
    auto wasSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(start);
    wasSolved->SetQueryNode(solved);
    Connect(started, wasSolved);
    return wasSolved;
}

std::shared_ptr<game::BaseGUILogicNode> AddDoorTap(game::LogicGraph& hall, const std::shared_ptr<game::ObjectID>& door,
                                                   const std::shared_ptr<game::ObjectID>& stage,
                                                   const std::shared_ptr<game::BaseGUILogicNode>& miss) {
    auto onDoor = AddNode<game::RaycastIDObjectLogicNode>(hall);
    onDoor->RaycastedObjectsIDs()->List().push_back(door);
    auto open = AddNode<game::SetStageLogicNode>(hall);
    open->SetNewStageObjectID(stage);
    Connect(onDoor, open);
    Connect(onDoor, miss, game::NodeSlotEnum::S2);
    return onDoor;
}

std::shared_ptr<game::BaseGUILogicNode> AddDoorTap(game::LogicGraph& hall, const std::shared_ptr<game::ObjectID>& door,
                                                   const std::shared_ptr<game::ObjectID>& stage,
                                                   const std::shared_ptr<game::ObjectID>& miss) {
    auto other = AddNode<game::SetStageLogicNode>(hall);
    other->SetNewStageObjectID(miss);
    return AddDoorTap(hall, door, stage, other);
}

}  // namespace content
