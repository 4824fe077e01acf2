#pragma once
// Follows O1 or O2 at random.

#include "logic/nodes/random_output_logic_node.h"

namespace game {

class Random2LogicNode : public RandomOutputLogicNode<2> {
public:
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<Random2LogicNode>(*this);
    }
};

}  // namespace game
