#pragma once
// A pass-through that lets designers route wires.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class RerouteLogicNode : public LogicNode<RerouteLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }

private:
};

}  // namespace game
