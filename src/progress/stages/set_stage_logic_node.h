#pragma once
// Goes to a stage through the stage graph: output 1 when the stage changed, 2 otherwise.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;
class StageControl;

class SetStageLogicNode : public LogicNode<SetStageLogicNode, NodeOutputs<2>> {
public:
    enum class StageSetSoundEffectType { None = 0, ZoomIn = 1, ZoomOut = 2 };

    const std::shared_ptr<ObjectID>& NewStageObjectID() const { return _newStageObjectID; }
    void SetNewStageObjectID(std::shared_ptr<ObjectID> value) { _newStageObjectID = std::move(value); }
    StageSetSoundEffectType StageSetSoundEffect() const { return _stageSetSoundEffect; }
    void SetStageSetSoundEffect(StageSetSoundEffectType value) { _stageSetSoundEffect = value; }

    NodeSlotEnum NodeExecutionFinish() override;

    // The stage control registered under id, or null when the registered component is none.
    static StageControl* FindStageControl(const std::shared_ptr<ObjectID>& id);

private:
    std::shared_ptr<ObjectID> _newStageObjectID;
    StageSetSoundEffectType _stageSetSoundEffect = StageSetSoundEffectType::None;
};

}  // namespace game
