#pragma once
// Puts the main camera's chasing points onto the camera men of the current view at once.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class InstantTransitionLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
