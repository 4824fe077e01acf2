#include "logic/values/value_node_manual_set_logic_node.h"

namespace game {

NodeSlotEnum ValueNodeManualSetLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // The copied value stays in the node's own setting.
    if (!_useValForFirst) _valueToSet = IsPresentValue(_firstValNode.get()) ? _firstValNode->Value() : 0.0f;
    const auto& values = _valueNodeList->List();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::shared_ptr<ValueNode> value = values[i];  // listeners run inside and may edit the list
        if (IsPresentValue(value.get())) value->SetValue(_valueToSet);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
