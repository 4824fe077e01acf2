#pragma once
// Drops running nodes by identifier from its own handler or from the listed handlers. The dropped
// nodes end without finishing: their end switches and outputs never run.

#include <memory>

#include "logic/logic_node.h"
#include "logic/list_for_logic_node.h"

namespace game {

class RemoveLogicLogicNode : public LogicNode<RemoveLogicLogicNode> {
public:
    bool SendToSelf() const { return _sendToSelf; }
    void SetSendToSelf(bool value) { _sendToSelf = value; }
    const std::shared_ptr<IntListForLogicNode>& ListOfLogicIDs() const { return _listOfLogicIDs; }
    void SetListOfLogicIDs(std::shared_ptr<IntListForLogicNode> list) { _listOfLogicIDs = std::move(list); }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfLogicHandlers() const { return _listOfLogicHandlers; }
    void SetListOfLogicHandlers(std::shared_ptr<ObjectIDListForLogicNode> list) {
        _listOfLogicHandlers = std::move(list);
    }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    bool _sendToSelf = true;
    std::shared_ptr<IntListForLogicNode> _listOfLogicIDs = std::make_shared<IntListForLogicNode>();
    std::shared_ptr<ObjectIDListForLogicNode> _listOfLogicHandlers = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
