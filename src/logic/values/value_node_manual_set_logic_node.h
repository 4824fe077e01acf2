#pragma once
// Sets every listed value to the node's value to set, or first copies that from another value.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/values/value_node_list_for_logic_node.h"

namespace game {

class ValueNodeManualSetLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    bool BoolView() const { return _boolView; }
    void SetBoolView(bool value) { _boolView = value; }
    float ValueToSet() const { return _valueToSet; }
    void SetValueToSet(float value) { _valueToSet = value; }
    bool UseValForFirst() const { return _useValForFirst; }
    void SetUseValForFirst(bool value) { _useValForFirst = value; }
    const std::shared_ptr<ValueNode>& FirstValNode() const { return _firstValNode; }
    void SetFirstValNode(std::shared_ptr<ValueNode> node) { _firstValNode = std::move(node); }
    const std::shared_ptr<ValueNodeListForLogicNode>& ValueNodeList() const { return _valueNodeList; }
    void SetValueNodeList(std::shared_ptr<ValueNodeListForLogicNode> list) {
        if (list) _valueNodeList = std::move(list);
    }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeManualSetLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    bool _boolView = false;
    float _valueToSet = 0.0f;
    bool _useValForFirst = true;
    std::shared_ptr<ValueNode> _firstValNode;
    std::shared_ptr<ValueNodeListForLogicNode> _valueNodeList = std::make_shared<ValueNodeListForLogicNode>();
};

}  // namespace game
