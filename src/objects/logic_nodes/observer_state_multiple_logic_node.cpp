/*
 * Gives one active state to each observer whose identifier is listed.
 */
#include "objects/logic_nodes/observer_state_multiple_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/observers/base_observer.h"

namespace game {

NodeSlotEnum ObserverStateMultipleLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Identifiers that resolve to no observer are skipped and the rest still switch.
    for (const auto& id : _listOfIDObjects->List())
        if (BaseObserver* observer = FindOnRegisteredObject<BaseObserver>(id)) observer->SetObserverActive(_observerActive);
    return NodeSlotEnum::S1;
}

}  // namespace game
