#pragma once
// Sets every value of the listed graphs back to its initial value (the checkpoint lists stay).

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/values/value_graph_list_for_logic_node.h"

namespace game {

class ValueGraphInitLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    const std::shared_ptr<ValueGraphListForLogicNode>& ValueGraphList() const { return _valueGraphList; }
    void SetValueGraphList(std::shared_ptr<ValueGraphListForLogicNode> list) {
        if (list) _valueGraphList = std::move(list);
    }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueGraphInitLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<ValueGraphListForLogicNode> _valueGraphList = std::make_shared<ValueGraphListForLogicNode>();
};

}  // namespace game
