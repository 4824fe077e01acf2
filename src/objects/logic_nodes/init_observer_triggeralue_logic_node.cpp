/*
 * On finishing, overwrites the running sum of the identified observer, if there is one, and leaves
 * through S1.
 */
#include "objects/logic_nodes/init_observer_triggeralue_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/observers/delta_observers.h"

namespace game {

NodeSlotEnum InitObserverTriggeralueLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // No state is played here; that waits for the next step.
    if (auto* observer = FindOnRegisteredObject<ObserveDeltaAndAnimateState>(_observerID)) observer->SetCurrentValue(_newTriggervalue);
    return NodeSlotEnum::S1;
}

}  // namespace game
