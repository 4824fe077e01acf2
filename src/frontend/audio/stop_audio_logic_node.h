#pragma once
// Stops the sounds of an audio item, or the music or the ambience whatever the item name says.

#include <string>

#include "frontend/audio/audio_type_enum.h"
#include "logic/logic_node.h"

namespace game {

class StopAudioLogicNode : public LogicNode<StopAudioLogicNode> {
public:
    AudioTypeEnum AudioType() const { return _audioType; }
    void SetAudioType(AudioTypeEnum value) { _audioType = value; }
    const std::string& AudioItemName() const { return _audioItemName; }
    void SetAudioItemName(std::string value) { _audioItemName = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    AudioTypeEnum _audioType = AudioTypeEnum::Sound;
    std::string _audioItemName;
};

}  // namespace game
