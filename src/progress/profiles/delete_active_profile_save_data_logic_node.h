#pragma once
// Deletes the current profile's folder of block files; the profile stays in the list and current.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class DeleteActiveProfileSaveDataLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<DeleteActiveProfileSaveDataLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
