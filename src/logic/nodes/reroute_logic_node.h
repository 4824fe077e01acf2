#pragma once
// A pass-through that lets designers route wires.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class RerouteLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<RerouteLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
