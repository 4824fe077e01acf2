#pragma once
// Sets the scene the current profile resumes in: output 1 on success, 2 on failure.

#include <memory>
#include <string>

#include "logic/logic_node.h"

namespace game {

class SetActiveProfileEngineSceneLogicNode : public LogicNode<SetActiveProfileEngineSceneLogicNode, NodeOutputs<2>> {
public:
    const std::string& LevelName() const { return _levelName; }
    void SetLevelName(std::string value) { _levelName = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::string _levelName;
};

}  // namespace game
