/*
 * Takes running nodes off one or more handlers as soon as this node starts, matching them by
 * integer identifier. The finish step only selects S1.
 */
#include "logic/nodes/remove_logic_logic_node.h"

#include <span>

#include "foundation/components_manager.h"
#include "logic/logic_handler.h"

namespace game {

void RemoveLogicLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    if (!_listOfLogicIDs || _listOfLogicIDs->List().empty()) return;
    // The span is a view of this node's own list, so that list must stay unchanged while the
    // handlers work through it.
    const std::span<const int> ids = _listOfLogicIDs->List();
    // Self mode ignores the handler list; otherwise the same identifiers go to each handler found,
    // and null or unregistered entries are passed over.
    if (_sendToSelf) {
        if (logic) logic->RemoveFromLogicOrderListByLOID(ids);
        return;
    }
    if (!_listOfLogicHandlers) return;
    for (const std::shared_ptr<ObjectID>& id : _listOfLogicHandlers->List()) {
        if (!id) continue;
        if (auto* handler = ComponentsManager::Instance()->TryGetIDComponent<LogicHandler>(id)) {
            handler->RemoveFromLogicOrderListByLOID(ids);
        }
    }
}

NodeSlotEnum RemoveLogicLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
