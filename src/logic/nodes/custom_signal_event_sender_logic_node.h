#pragma once
// Sends a custom signal to its own handler or to the handlers registered under its receiver
// identifiers; the receivers run their graphs before this node's output is followed.

#include <memory>
#include <string>

#include "logic/logic_node.h"
#include "logic/list_for_logic_node.h"

namespace game {

class CustomSignalEventSenderLogicNode : public LogicNode<CustomSignalEventSenderLogicNode> {
public:
    const std::string& CustomSignal() const { return _customSignal; }
    void SetCustomSignal(std::string signal) { _customSignal = std::move(signal); }
    bool SendToSelf() const { return _sendToSelf; }
    void SetSendToSelf(bool value) { _sendToSelf = value; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfRecievers() const { return _listOfRecievers; }
    void SetListOfRecievers(std::shared_ptr<ObjectIDListForLogicNode> list) { _listOfRecievers = std::move(list); }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::string _customSignal;
    bool _sendToSelf = false;
    std::shared_ptr<ObjectIDListForLogicNode> _listOfRecievers = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
