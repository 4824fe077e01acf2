#pragma once
// A progress node that also remembers the previous stage of the stored stage.

#include <memory>

#include "logic/logic_node.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"

namespace game {

class ProgressNodeManulSetWithPreviousStateLogicNode : public LogicNode<ProgressNodeManulSetWithPreviousStateLogicNode, ProgressNodeManualSetLogicNode> {
public:
    // The previous stage of the stored stage; none takes the current stage's own previous stage.
    const std::shared_ptr<Stage>& StoringPreviousStageOverride() const { return _storingPreviousStageOverride; }
    void SetStoringPreviousStageOverride(std::shared_ptr<Stage> value) {
        _storingPreviousStageOverride = std::move(value);
    }

protected:
    void afterStoringStage() override;

private:
    std::shared_ptr<Stage> _storingPreviousStageOverride;
};

}  // namespace game
