#pragma once
// Stores the stage to resume in, then sets the listed progress values.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node_manual_set_logic_node.h"

namespace game {

class Stage;

class ProgressNodeManualSetLogicNode : public LogicNode<ProgressNodeManualSetLogicNode, ValueNodeManualSetLogicNode> {
public:
    // The stage to store; none stores the current stage.
    const std::shared_ptr<Stage>& StoringStageOverride() const { return _storingStageOverride; }
    void SetStoringStageOverride(std::shared_ptr<Stage> value) { _storingStageOverride = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

protected:
    // Between storing the stage and setting the values.
    virtual void afterStoringStage() {}

private:
    std::shared_ptr<Stage> _storingStageOverride;
};

}  // namespace game
