/*
 * Assembles a puzzle's stage in the chapter: its links with the hall, a checkpoint value and a
 * logic graph that enters and leaves the minigame. The graph is a set of separate chains, each
 * starting at its own entry node for stage entry, stage leave, a tap or the end signal. The solved
 * value ties them together: the end signal's chain sets it and the stage entry chain tests it, as
 * does the chain that goes into the chapter's start graph.
 */
#include "content/minigame_stage.h"

#include "content/graph_builder.h"
#include "content/scene_parts.h"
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

std::shared_ptr<game::Stage> MakePuzzleStage(ChapterFrame& chapter, const std::string& name) {
    auto stage = MakeStage(name, chapter.stages, false);
    LinkStages(chapter.hall, stage, 0.5f);
    LinkStages(stage, chapter.hall, 0.5f);
    return stage;
}

// Values are appended, so the order of the calls is their order in the progress graph. The graph
// shares ownership of the value and hands it only a raw pointer as its parent.
std::shared_ptr<game::ProgressValueNode> MakeCheckpointValue(ChapterFrame& chapter, const std::string& name) {
    auto value = engine::MakeAsset<game::ProgressValueNode>(name);
    value->SetNodeName(name);
    value->SetIsCheckPoint(true);
    value->SetParentGraph(chapter.progress.get());
    chapter.progress->ValueNodes().push_back(value);
    return value;
}

void MakeMinigameStage(ChapterFrame& chapter, const Placement& placement, PlacedStage& s, MinigameEnd end) {
    // Has to run before the graph is built, because the minigame nodes below take s.minigameId.
    MakePlacementIds(placement, s);
    s.stage = MakePuzzleStage(chapter, placement.stage);
    s.solved = MakeCheckpointValue(chapter, placement.solvedValue);

    s.graph = engine::MakeAsset<game::LogicGraph>(placement.stage + " graph");
    auto& g = *s.graph;
    // Makes a new node at each use, so the chains for entry, leave and end signal do not share
    // one.
    auto minigame = [&](game::MinigameOperationEnum op) { return MinigameOperation(g, s.minigameId, op); };
    auto enter = AddEntry<game::InternalCallEventVerifier>(g);
    enter->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    notSolved->SetQueryNode(s.solved);
    Connect(enter, notSolved);
    // The second output is taken while the value is not set. The first stays unconnected, so a
    // solved puzzle can be visited but its minigame is not entered.
    Connect(notSolved, minigame(game::MinigameOperationEnum::Enter), game::NodeSlotEnum::S2);
    auto leave = AddEntry<game::InternalCallEventVerifier>(g);
    leave->SetInternalCall(game::InternalCallEnum::StageLeave);
    Connect(leave, minigame(game::MinigameOperationEnum::Exit));
    auto tap = AddEntry<game::InputCallEventVerifier>(g);
    tap->SetInputCall(game::InputCallEnum::Click);
    auto back = AddNode<game::SetStageLogicNode>(g);
    back->SetNewStageObjectID(chapter.hallId);
    Connect(tap, back);

    // The exit hangs on the record node, so the value is set before the minigame is left. With
    // LeftToCaller this graph gets no entry for the end signal here.
    if (end == MinigameEnd::Recorded)
        Connect(AddSolvedRecord(g, placement.endSignal, s.solved), minigame(game::MinigameOperationEnum::Exit));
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

std::shared_ptr<game::BaseGUILogicNode> AddSolvedAtLoad(game::LogicGraph& start, const std::shared_ptr<game::ProgressValueNode>& solved) {
    auto started = AddEntry<game::CustomSignalEventVerifier>(start);
    // The test hangs on this signal rather than running as soon as the graph does.
    started->SetCustomSignal("sys_stageManagerStarted");
    auto wasSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(start);
    wasSolved->SetQueryNode(solved);
    Connect(started, wasSolved);
    return wasSolved;
}

}  // namespace content
