/*
 * Builds one event from the signal text when the node starts and delivers it synchronously, either
 * to the running handler or to each receiver found by identifier. The finish step only selects S1.
 */
#include "logic/nodes/custom_signal_event_sender_logic_node.h"

#include "foundation/components_manager.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/logic_handler.h"

namespace game {

void CustomSignalEventSenderLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags,
                                                          LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    // One stack object serves every receiver by address, so it is valid only until this method
    // returns.
    CustomSignalEventData payload(_customSignal);
    // Sending to self takes precedence: the receiver list is then ignored, even when it has
    // entries.
    if (_sendToSelf) {
        if (logic) logic->NewEvent(&payload);
        return;
    }
    if (!_listOfRecievers) return;
    const auto& receivers = _listOfRecievers->List();
    // The size is read again on each pass because a receiver's graph runs inside NewEvent and
    // could change the list; iterators would not survive that.
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        const std::shared_ptr<ObjectID> id = receivers[i];
        if (!id) continue;
        // Only a handler registered under the identifier itself receives the signal.
        if (auto* handler = ComponentsManager::Instance()->TryGetIDComponent<LogicHandler>(id)) {
            handler->NewEvent(&payload);
        }
    }
}

NodeSlotEnum CustomSignalEventSenderLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
