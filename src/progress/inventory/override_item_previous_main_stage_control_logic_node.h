#pragma once
// From an item stage's graph: where the item view returns to when it closes. Output 1 when the stage
// control was found, 2 otherwise.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class OverrideItemPreviousMainStageControlLogicNode
    : public LogicNode<OverrideItemPreviousMainStageControlLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectID>& StageControlID() const { return _stageControlID; }
    void SetStageControlID(std::shared_ptr<ObjectID> value) { _stageControlID = std::move(value); }
    float HorizontalOverride() const { return _horizontalOverride; }
    void SetHorizontalOverride(float value) { _horizontalOverride = value; }
    float VerticalOverride() const { return _verticalOverride; }
    void SetVerticalOverride(float value) { _verticalOverride = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _stageControlID;
    float _horizontalOverride = 0.0f;
    float _verticalOverride = 0.0f;
};

}  // namespace game
