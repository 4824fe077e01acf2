#include "objects/logic_nodes/set_speed_on_angular_animator_logic_node.h"

#include "engine/math/mathf.h"
#include "frontend/audio/registered_object.h"
#include "objects/action_animator_trigger_movable_angular.h"

namespace game {

void SetSpeedOnAngularAnimatorLogicNode::SetDirection(float v) { _direction = engine::Mathf::Clamp(v, -1.0f, 1.0f); }

NodeSlotEnum SetSpeedOnAngularAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    auto* animator = FindOnRegisteredObject<ActionAnimatorTriggerMovableAngular>(_actionAnimatorID);
    if (!animator) return NodeSlotEnum::S1;
    if (setOnlyAcceptedDirection) {
        // The asset is shared: every animator using it takes the new direction, until it is loaded afresh.
        if (AnimatorMovableAngularData* data = animator->AnimatorData_MovableAngular().get()) data->SetAcceptedDirectionParam(_direction);
    } else {
        animator->SetSpeedAndDirection(_speed, _direction);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
