/*
 * Copies the node's flag to the registered object's AudibleObject, if one is found, and returns S1
 * either way.
 */
#include "frontend/audio/enabled_audio_logic_node.h"

#include "frontend/audio/audible_object.h"
#include "frontend/audio/registered_object.h"

namespace game {

NodeSlotEnum EnabledAudioLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (auto* audible = FindOnRegisteredObject<AudibleObject>(_engineAnimatorObjectID)) audible->AudibleObjectEnabled = _isEnabled;
    return NodeSlotEnum::S1;
}

}  // namespace game
