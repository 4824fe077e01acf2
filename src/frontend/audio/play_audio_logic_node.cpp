/*
 * Runs as one step of a logic graph: it looks up the optional position and parent objects, passes
 * the item name to the audio manager on the chosen channel, and returns slot S1 without waiting
 * for the audio to end.
 */
#include "frontend/audio/play_audio_logic_node.h"

#include "engine/transform.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/registered_object.h"

namespace game {

NodeSlotEnum PlayAudioLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // An identifier that is unset or leads to no transform leaves the zero vector, so the item is
    // still played.
    engine::Vector3 position = engine::Vector3::Zero();
    if (auto* at = FindOnRegisteredObject<engine::Transform>(_positionID)) position = at->position();
    engine::Transform* parent = FindOnRegisteredObject<engine::Transform>(_parentID);
    AudioManager* audio = AudioManager::Instance();
    switch (_audioType) {
        case AudioTypeEnum::Sound: audio->PlayAudioSound(_audioItemName, position, parent); break;
        case AudioTypeEnum::Ambient: audio->PlayAudioAmbient(_audioItemName, position, parent); break;
        case AudioTypeEnum::Music: audio->PlayAudioMusic(_audioItemName, position, parent); break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
