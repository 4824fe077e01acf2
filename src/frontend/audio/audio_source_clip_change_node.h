#pragma once
// Gives the audio source of a registered object another clip, without starting or stopping it.

#include <memory>

#include "logic/logic_node.h"

namespace engine {
class AudioClip;
}

namespace game {

class ObjectID;

class AudioSourceClipChangeNode : public LogicNode<AudioSourceClipChangeNode> {
public:
    const std::shared_ptr<ObjectID>& EngineAnimatorObjectID() const { return _engineAnimatorObjectID; }
    void SetEngineAnimatorObjectID(std::shared_ptr<ObjectID> value) { _engineAnimatorObjectID = std::move(value); }
    const std::shared_ptr<engine::AudioClip>& ClipToPlay() const { return clipToPlay; }
    void SetClipToPlay(std::shared_ptr<engine::AudioClip> value) { clipToPlay = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _engineAnimatorObjectID;
    std::shared_ptr<engine::AudioClip> clipToPlay;
};

}  // namespace game
