/*
 * Turns one step of a logic graph into a stop request to the audio manager, picked by audio type,
 * and returns slot S1 whatever the request achieves.
 */
#include "frontend/audio/stop_audio_logic_node.h"

#include "frontend/audio/audio_manager.h"

namespace game {

NodeSlotEnum StopAudioLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    AudioManager* audio = AudioManager::Instance();
    switch (_audioType) {
        case AudioTypeEnum::Sound: audio->StopAudioSound(_audioItemName); break;
        case AudioTypeEnum::Ambient: audio->StopAmbientAudio(); break;
        case AudioTypeEnum::Music: audio->StopAudioMusic(); break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
