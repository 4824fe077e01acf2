/*
 * When the node finishes, it looks up the identified observer and forces it to one phase, taken
 * from the node's own number or from a PhaseInfo. It leaves through S1 even when no observer is
 * found.
 */
#include "objects/logic_nodes/init_observer_by_custom_phase_logic_node.h"

#include "engine/math/mathf.h"
#include "frontend/audio/registered_object.h"
#include "objects/observers/base_observer.h"
#include "objects/phase_info.h"

namespace game {

void InitObserverByCustomPhaseLogicNode::SetNewPhase(float v) { _newPhase = engine::Mathf::Clamp01(v); }

NodeSlotEnum InitObserverByCustomPhaseLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ObserverSimpleAnimator* observer = FindOnRegisteredObject<ObserverSimpleAnimator>(_observerID);
    if (!observer) return NodeSlotEnum::S1;
    // If the info is chosen but unset, the observer gets phase 0, not _newPhase.
    observer->setObserverByCustomPhase(_usePhaseInfo ? (_newPhaseByInfo ? _newPhaseByInfo->Phase() : 0.0f) : _newPhase);
    return NodeSlotEnum::S1;
}

}  // namespace game
