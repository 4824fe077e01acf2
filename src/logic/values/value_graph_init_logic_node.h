#pragma once
// Sets every value of the listed graphs back to its initial value (the checkpoint lists stay).

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_graph_list_for_logic_node.h"

namespace game {

class ValueGraphInitLogicNode : public LogicNode<ValueGraphInitLogicNode> {
public:
    const std::shared_ptr<ValueGraphListForLogicNode>& ValueGraphList() const { return _valueGraphList; }
    void SetValueGraphList(std::shared_ptr<ValueGraphListForLogicNode> list) {
        if (list) _valueGraphList = std::move(list);
    }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ValueGraphListForLogicNode> _valueGraphList = std::make_shared<ValueGraphListForLogicNode>();
};

}  // namespace game
