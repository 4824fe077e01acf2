/*
 * On finishing, finds the animator through the components manager, picks a phase from the number
 * or the info, and has the animator initialise itself there. Each lookup that fails ends the node
 * quietly through S1.
 */
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"

#include "engine/math/mathf.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/phase_info.h"

namespace game {

void InitSimpleActionAnimatorLogicNode::SetNewPhase(float value) { _newPhase = engine::Mathf::Clamp01(value); }

NodeSlotEnum InitSimpleActionAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // The manager's existence is checked before Instance() is used.
    if (!_simpleActionAnimatorID || !ComponentsManager::InstanceExists()) return NodeSlotEnum::S1;
    IdentifiableComponent* registered = ComponentsManager::Instance()->TryGetIDComponent(_simpleActionAnimatorID);
    auto* animator = registered ? registered->GetComponent<ActionAnimatorTriggerMovableSimpleBase>() : nullptr;
    if (!animator) return NodeSlotEnum::S1;
    // A chosen but unset info gives 0.
    const float phase = _usePhaseInfo ? (_newPhaseByInfo ? _newPhaseByInfo->Phase() : 0.0f) : _newPhase;
    // Phase and move flag are handed over before SpecialInit runs.
    animator->SetInitPhase(phase);
    animator->SetInitObjectPositionOnStartUp(_moveActionObject);
    animator->SpecialInit();
    return NodeSlotEnum::S1;
}

}  // namespace game
