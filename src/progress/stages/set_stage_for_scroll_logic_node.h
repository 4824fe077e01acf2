#pragma once
// Goes to a stage that opens in the direction the player looks now: the target stage's angle limits,
// default angles and distances are pinned to the present view first.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;
class Stage;

class SetStageForScrollLogicNode : public LogicNode<SetStageForScrollLogicNode, NodeOutputs<2>> {
public:
    enum class StageSetSoundEffectType { None = 0, ZoomIn = 1, ZoomOut = 2 };

    const std::shared_ptr<ObjectID>& NewStageObjectID() const { return _newStageObjectID; }
    void SetNewStageObjectID(std::shared_ptr<ObjectID> value) { _newStageObjectID = std::move(value); }
    StageSetSoundEffectType StageSetSoundEffect() const { return _stageSetSoundEffect; }
    void SetStageSetSoundEffect(StageSetSoundEffectType value) { _stageSetSoundEffect = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    static void pinToPresentView(Stage& stage);

    std::shared_ptr<ObjectID> _newStageObjectID;
    StageSetSoundEffectType _stageSetSoundEffect = StageSetSoundEffectType::None;
};

}  // namespace game
