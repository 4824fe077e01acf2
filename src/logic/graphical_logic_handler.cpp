/*
 * Routes events into graphs and carries control from each finished node to the next. An event is
 * announced to listeners, then offered to the entry nodes of every graph; matching ones are
 * started through the base handler, which calls back here when a node finishes so that its
 * transitions can be followed. Both ways of starting a node first choose between the graph's own
 * node and a copy.
 */
#include "logic/graphical_logic_handler.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "foundation/game_trace.h"
#include "logic/events/base_event_data.h"

namespace game {

namespace {
// The node that runs for a graph's node: a copy carrying its identifier when it takes time, else itself.
std::shared_ptr<BaseLogicNode> NodeToRun(const std::shared_ptr<BaseLogicNode>& graphNode) {
    // A node without duration finishes inside the call that starts it, so the graph's node can
    // serve directly. A timed node stays parked over several frames, and a copy for each start
    // lets overlapping runs keep separate state.
    if (graphNode->NodeDuration() <= 0.0f) return graphNode;
    std::shared_ptr<BaseLogicNode> copy = graphNode->MakeCopyOfLogicNode();
    if (!copy) {
        engine::Log::Error("Logic node '" + graphNode->name() + "' made no copy of itself; it is not started");
        return nullptr;
    }
    // The copy needs the graph node's identifier because RemoveFromLogicOrderListByLOID finds
    // running nodes by it.
    copy->SetLogicNodeID(graphNode->LogicNodeID());
    return copy;
}

}  // namespace

engine::Event<const GraphicalLogicHandler&, const BaseEventData&>& GraphicalLogicHandler::EventReceived() {
    // One static event serves all handlers, so a listener tells them apart by the first argument.
    static engine::Event<const GraphicalLogicHandler&, const BaseEventData&> received;
    return received;
}

void GraphicalLogicHandler::NewEvent(BaseEventData* logicEvent) {
    if (!logicEvent) return;
    GameTrace::Write(GameTrace::Kind::Signal, [&] {
        std::string text = logicEvent->TraceText();
        return text.empty() ? text : text + " to " + gameObject()->name();
    });
    EventReceived().Raise(*this, *logicEvent);
    // The count is read anew each step: graphs added during the pass are visited.
    for (std::size_t i = 0; i < _logicGraphs.size(); ++i) {
        // This shared pointer keeps the graph alive if a node it starts removes it from the list.
        const std::shared_ptr<LogicGraph> graph = _logicGraphs[i];
        if (graph) CheckNewEventOnLogicGraph(*graph, logicEvent);
    }
}

void GraphicalLogicHandler::CheckNewEventOnLogicGraph(const LogicGraph& logicGraph, BaseEventData* logicEvent) {
    if (!logicEvent) return;
    const std::type_info& eventType = logicEvent->EventType();
    const LogicGraph::NodeList& verifiers = logicGraph.EventVerifiers();
    for (std::size_t i = 0; i < verifiers.size(); ++i) {
        const BaseGUILogicNode* verifier = verifiers[i].get();
        if (!verifier) continue;
        const std::type_info* expected = verifier->TypeOfEvent();
        // The match is on the exact type, so a verifier expecting a base type ignores a derived
        // payload. The loop goes on after a match, so several verifiers can start from one event.
        if (expected && *expected == eventType) MakeCopyAndExecuteEventVerifier(verifiers[i], logicEvent);
    }
}

void GraphicalLogicHandler::MakeCopyAndExecuteEventVerifier(const std::shared_ptr<BaseLogicNode>& logicOrder,
                                                            BaseEventData* logicEvent) {
    if (!logicOrder) return;
    if (std::shared_ptr<BaseLogicNode> node = NodeToRun(logicOrder)) ExecuteLogicOrderEventVerifier(node, logicEvent);
}

void GraphicalLogicHandler::MakeCopyAndExecuteLogicOrder(const std::shared_ptr<BaseLogicNode>& logicOrder,
                                                         NodeSlotEnum signal) {
    if (!logicOrder) return;
    if (std::shared_ptr<BaseLogicNode> node = NodeToRun(logicOrder)) ExecuteLogicOrder(node, signal);
}

void GraphicalLogicHandler::ExecutionLogicOrderFinished(BaseLogicNode& logicOrder, NodeSlotEnum signalOUTFlags) {
    LogicTransitionList* transitions = logicOrder.SlotOut(signalOUTFlags);
    if (!transitions) return;
    for (std::size_t i = 0; i < transitions->size(); ++i) {
        const LogicTransition& transition = (*transitions)[i];
        // The slot is copied before the target starts, since that run could change the list and
        // leave the reference dangling. A target that no longer exists locks to null and is
        // skipped. If A leads to B and C, and B takes no time and leads to D, the order is B, D,
        // C.
        const NodeSlotEnum slot = transition.nodeSlot;
        MakeCopyAndExecuteLogicOrder(transition.logicOrder.lock(), slot);
    }
}

}  // namespace game
