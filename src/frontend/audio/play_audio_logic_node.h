#pragma once
// Plays an audio item on a channel, at a registered object's position and under another's transform
// when those are set and found.

#include <memory>
#include <string>

#include "frontend/audio/audio_type_enum.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

class PlayAudioLogicNode : public LogicNode<PlayAudioLogicNode> {
public:
    AudioTypeEnum AudioType() const { return _audioType; }
    void SetAudioType(AudioTypeEnum value) { _audioType = value; }
    const std::string& AudioItemName() const { return _audioItemName; }
    void SetAudioItemName(std::string value) { _audioItemName = std::move(value); }
    const std::shared_ptr<ObjectID>& PositionID() const { return _positionID; }
    void SetPositionID(std::shared_ptr<ObjectID> value) { _positionID = std::move(value); }
    const std::shared_ptr<ObjectID>& ParentID() const { return _parentID; }
    void SetParentID(std::shared_ptr<ObjectID> value) { _parentID = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    AudioTypeEnum _audioType = AudioTypeEnum::Sound;
    std::string _audioItemName;
    std::shared_ptr<ObjectID> _positionID;
    std::shared_ptr<ObjectID> _parentID;
};

}  // namespace game
