/*
 * Changes the bodies at the start of the node, so the new state already holds while the node runs;
 * finishing only passes control on.
 */
#include "logic/scene/rigid_body_options_logic_node.h"

#include "engine/physics/rigidbody.h"

namespace game {

void RigidBodyOptionsLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    const bool kinematic = _isKinematic;
    ForEachTargetObject(_objectsToChange.get(), [kinematic](engine::GameObject& go) {
        // Objects without a rigid body are skipped.
        if (auto* body = go.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(kinematic);
    });
}

NodeSlotEnum RigidBodyOptionsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
