#pragma once
// Follows one of O1 to O4 at random.

#include "logic/nodes/random_output_logic_node.h"

namespace game {

class Random4LogicNode : public RandomOutputLogicNode<4> {
public:
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<Random4LogicNode>(*this);
    }
};

}  // namespace game
