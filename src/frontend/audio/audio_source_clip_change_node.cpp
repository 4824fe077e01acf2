/*
 * Hands the node's clip to the registered object's audio source; with no clip or no source found
 * it changes nothing and still returns S1.
 */
#include "frontend/audio/audio_source_clip_change_node.h"

#include "engine/audio/audio_source.h"
#include "frontend/audio/registered_object.h"

namespace game {

NodeSlotEnum AudioSourceClipChangeNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (!clipToPlay) return NodeSlotEnum::S1;
    if (auto* source = FindOnRegisteredObject<engine::AudioSource>(_engineAnimatorObjectID)) source->SetClip(clipToPlay);
    return NodeSlotEnum::S1;
}

}  // namespace game
