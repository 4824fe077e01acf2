#include "logic/values/value_graph_init_logic_node.h"

namespace game {

NodeSlotEnum ValueGraphInitLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const auto& graphs = _valueGraphList->List();
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        const std::shared_ptr<ValueGraph> graph = graphs[i];  // listeners run inside and may edit the list
        if (graph && graph->IsAlive()) graph->InitAllValues();
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
