/*
 * Looks the object up at the start and turns it a little further on each update, so the total turn
 * is the sum of the frame steps.
 */
#include "logic/scene/game_object_simple_rotation_logic_node.h"

#include "foundation/components_manager.h"

namespace game {

void GameObjectSimpleRotationLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    *movingObject = ComponentsManager::Instance()->TryGetIDComponent(_objectToMove);
}

void GameObjectSimpleRotationLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_movementDuration <= 0.0f || !*movingObject) return;
    // At 45 degrees per second, a frame of 0.02 s turns 0.9 degrees, or -0.9 when inverted.
    const float angle = _anglePerSecond * deltaTime * (_invertDirection ? -1.0f : 1.0f);
    (*movingObject)->transform()->Rotate(_axis, angle, _space);
}

NodeSlotEnum GameObjectSimpleRotationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
