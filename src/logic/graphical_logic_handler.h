#pragma once
// The handler that runs designer graphs: events start the matching entry nodes of every graph, and a
// finished node's output slot starts the targets of its transitions, depth-first.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "logic/logic_graph.h"
#include "logic/logic_handler.h"

namespace game {

class GraphicalLogicHandler : public LogicHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GraphicalLogicHandler>(*this); }

    std::vector<std::shared_ptr<LogicGraph>>& LogicGraphs() { return _logicGraphs; }
    const std::vector<std::shared_ptr<LogicGraph>>& LogicGraphs() const { return _logicGraphs; }

    void NewEvent(BaseEventData* logicEvent) override;
    // Every event any graphical handler receives, before its graphs see it (for tools that watch play).
    static engine::Event<const GraphicalLogicHandler&, const BaseEventData&>& EventReceived();
    void ExecutionLogicOrderFinished(BaseLogicNode& logicOrder, NodeSlotEnum signalOUTFlags) override;

    // Starts every entry node of the graph whose expected payload type is exactly the event's.
    void CheckNewEventOnLogicGraph(const LogicGraph& logicGraph, BaseEventData* logicEvent);
    // Run a copy when the graph's node takes time, else the graph's node itself.
    void MakeCopyAndExecuteEventVerifier(const std::shared_ptr<BaseLogicNode>& logicOrder, BaseEventData* logicEvent);
    void MakeCopyAndExecuteLogicOrder(const std::shared_ptr<BaseLogicNode>& logicOrder, NodeSlotEnum signal);

private:
    std::vector<std::shared_ptr<LogicGraph>> _logicGraphs;
};

}  // namespace game
