/*
 * Walks the entries by index and stops at the first one that decides the answer, leaving the test
 * of a single value to the derived class's Qualifies.
 */
#include "logic/values/value_node_query_multiple_logic_node.h"

namespace game {

bool ValueNodeQueryMultipleLogicNode::EntryQualifies(int index) const {
    const auto& list = _valueNodeList->List();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
    const ValueNode* node = list[static_cast<std::size_t>(index)].get();
    return IsPresentValue(node) && Qualifies(*node);
}

NodeSlotEnum ValueNodeQueryMultipleLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Count can exceed the list's size: with a count of 3 and two entries, Use_And gives output 2.
    const int count = _valueNodeList->Count();
    switch (_queryType) {
        case ValueNodeQueryTypeEnum::Use_And:
            for (int i = 0; i < count; ++i)
                if (!EntryQualifies(i)) return NodeSlotEnum::S2;
            // Also reached with a count of 0, where Use_Or gives output 2.
            return NodeSlotEnum::S1;
        case ValueNodeQueryTypeEnum::Use_Or:
            for (int i = 0; i < count; ++i)
                if (EntryQualifies(i)) return NodeSlotEnum::S1;
            return NodeSlotEnum::S2;
    }
    return NodeSlotEnum::S2;
}

}  // namespace game
