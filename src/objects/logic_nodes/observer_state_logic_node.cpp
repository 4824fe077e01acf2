/*
 * On finishing, switches one identified observer on or off and leaves through S1.
 */
#include "objects/logic_nodes/observer_state_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/observers/base_observer.h"

namespace game {

NodeSlotEnum ObserverStateLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // The call is virtual, so subclass side effects run too.
    if (BaseObserver* observer = FindOnRegisteredObject<BaseObserver>(_observerObjectID)) observer->SetObserverActive(_observerActive);
    return NodeSlotEnum::S1;
}

}  // namespace game
