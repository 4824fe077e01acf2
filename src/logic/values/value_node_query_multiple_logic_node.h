#pragma once
// Base of the nodes that test the first Count listed values together: with Use_And output 1 when
// every one qualifies, with Use_Or when any one does; output 2 otherwise. Entries past the end of
// the list count as missing, and a missing entry never qualifies.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node_list_for_logic_node.h"
#include "logic/values/value_node_query_type_enum.h"

namespace game {

class ValueNodeQueryMultipleLogicNode : public NodeOutputs<2> {
public:
    ValueNodeQueryTypeEnum QueryType() const { return _queryType; }
    void SetQueryType(ValueNodeQueryTypeEnum type) { _queryType = type; }
    const std::shared_ptr<ValueNodeListForLogicNode>& ValueNodeList() const { return _valueNodeList; }
    void SetValueNodeList(std::shared_ptr<ValueNodeListForLogicNode> list) {
        if (list) _valueNodeList = std::move(list);
    }

    NodeSlotEnum NodeExecutionFinish() override;

protected:
    explicit ValueNodeQueryMultipleLogicNode(ValueNodeQueryTypeEnum defaultQueryType) : _queryType(defaultQueryType) {}
    ValueNodeQueryMultipleLogicNode(const ValueNodeQueryMultipleLogicNode&) = default;

    // Whether a present value passes the test.
    virtual bool Qualifies(const ValueNode& node) const = 0;

private:
    bool EntryQualifies(int index) const;

    ValueNodeQueryTypeEnum _queryType;
    std::shared_ptr<ValueNodeListForLogicNode> _valueNodeList = std::make_shared<ValueNodeListForLogicNode>();
};

}  // namespace game
