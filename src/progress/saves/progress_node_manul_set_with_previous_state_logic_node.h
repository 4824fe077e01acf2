#pragma once
// A progress node that also remembers the previous stage of the stored stage.

#include <memory>

#include "progress/saves/progress_node_manual_set_logic_node.h"

namespace game {

class ProgressNodeManulSetWithPreviousStateLogicNode : public ProgressNodeManualSetLogicNode {
public:
    // The previous stage of the stored stage; none takes the current stage's own previous stage.
    const std::shared_ptr<Stage>& StoringPreviousStageOverride() const { return _storingPreviousStageOverride; }
    void SetStoringPreviousStageOverride(std::shared_ptr<Stage> value) {
        _storingPreviousStageOverride = std::move(value);
    }

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ProgressNodeManulSetWithPreviousStateLogicNode>(*this);
    }

protected:
    void afterStoringStage() override;

private:
    std::shared_ptr<Stage> _storingPreviousStageOverride;
};

}  // namespace game
