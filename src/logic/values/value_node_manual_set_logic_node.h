/*
 * Holds a number, an optional source value and a list of target values; execution settles the
 * number first and then writes it to the targets one by one.
 */
#pragma once
// Sets every listed value to the node's value to set, or first copies that from another value.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node_list_for_logic_node.h"

namespace game {

class ValueNodeManualSetLogicNode : public LogicNode<ValueNodeManualSetLogicNode> {
public:
    bool BoolView() const { return _boolView; }
    void SetBoolView(bool value) { _boolView = value; }
    float ValueToSet() const { return _valueToSet; }
    void SetValueToSet(float value) { _valueToSet = value; }
    // True uses ValueToSet as it stands; false overwrites it from FirstValNode on each execution,
    // with 0 when that value is missing.
    bool UseValForFirst() const { return _useValForFirst; }
    void SetUseValForFirst(bool value) { _useValForFirst = value; }
    const std::shared_ptr<ValueNode>& FirstValNode() const { return _firstValNode; }
    void SetFirstValNode(std::shared_ptr<ValueNode> node) { _firstValNode = std::move(node); }
    const std::shared_ptr<ValueNodeListForLogicNode>& ValueNodeList() const { return _valueNodeList; }
    void SetValueNodeList(std::shared_ptr<ValueNodeListForLogicNode> list) {
        // A null list is ignored, because execution dereferences the list without a test.
        if (list) _valueNodeList = std::move(list);
    }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    bool _boolView = false;
    float _valueToSet = 0.0f;
    bool _useValForFirst = true;
    std::shared_ptr<ValueNode> _firstValNode;
    // Starts as an empty list, so a new node executes without setting anything.
    std::shared_ptr<ValueNodeListForLogicNode> _valueNodeList = std::make_shared<ValueNodeListForLogicNode>();
};

}  // namespace game
