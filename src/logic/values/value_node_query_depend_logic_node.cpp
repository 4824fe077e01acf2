/*
 * Combines two tests, the dependencies and the value itself, into one of four outputs.
 */
#include "logic/values/value_node_query_depend_logic_node.h"

namespace game {

bool ValueNodeQueryDependLogicNode::DependenciesSatisfied(const ValueNode& node) {
    // Looks at direct dependencies only, so cycles cannot make it loop. An empty list is
    // satisfied; dependencies of 1 and 0 are not.
    for (const auto& dependency : node.DependencyList()) {
        const ValueNode* dep = dependency.get();
        if (IsPresentValue(dep) && !dep->GetValueAsBool()) return false;
    }
    return true;
}

NodeSlotEnum ValueNodeQueryDependLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (!IsPresentValue(_queryNode.get())) return NodeSlotEnum::S4;
    const bool satisfied = DependenciesSatisfied(*_queryNode);
    const bool set = _queryNode->GetValueAsBool();
    if (satisfied) return set ? NodeSlotEnum::S2 : NodeSlotEnum::S1;
    return set ? NodeSlotEnum::S3 : NodeSlotEnum::S4;
}

}  // namespace game
