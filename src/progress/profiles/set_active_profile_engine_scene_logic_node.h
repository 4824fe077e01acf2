#pragma once
// Sets the scene the current profile resumes in: output 1 on success, 2 on failure.

#include <memory>
#include <string>

#include "logic/base_gui_logic_node.h"

namespace game {

class SetActiveProfileEngineSceneLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }

    const std::string& LevelName() const { return _levelName; }
    void SetLevelName(std::string value) { _levelName = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<SetActiveProfileEngineSceneLogicNode>(*this);
    }

private:
    std::string _levelName;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
};

}  // namespace game
