#include "objects/logic_nodes/action_object_edit_reciever_animators_logic_node.h"

#include <algorithm>

#include "frontend/audio/registered_object.h"
#include "objects/action_animator_base.h"
#include "objects/action_object.h"

namespace game {

NodeSlotEnum ActionObjectEditRecieverAnimatorsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ActionObject* object = FindOnRegisteredObject<ActionObject>(_actionObjectID);
    if (!object) return NodeSlotEnum::S1;
    // The object's own loops walk a copy, so an edit made from inside one applies from the next walk.
    auto& receivers = object->RecieverAnimators();
    if (_editOption == EditRecieverTypeEnum::ClearRecievers) {
        receivers.clear();
        return NodeSlotEnum::S1;
    }
    for (const auto& id : _animatorsIDs->List()) {
        if (!id) continue;
        ActionAnimatorBase* animator = FindOnRegisteredObject<ActionAnimatorBase>(id);
        if (!animator) break;  // the later entries stay unapplied
        auto at = std::find_if(receivers.begin(), receivers.end(), [animator](const auto& r) { return r.get() == animator; });
        if (_editOption == EditRecieverTypeEnum::AddReciever && at == receivers.end()) receivers.emplace_back(animator);
        else if (_editOption == EditRecieverTypeEnum::RemoveReciever && at != receivers.end()) receivers.erase(at);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
