#pragma once
// A node that follows one of its N outputs, drawn uniformly from the engine's random source.

#include "engine/math/random.h"
#include "logic/logic_node.h"

namespace game {

template <int N>
class RandomOutputLogicNode : public NodeOutputs<N> {
    static_assert(N >= 1);

public:
    NodeSlotEnum NodeExecutionFinish() override {
        this->BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum(engine::Random::Global().Range(0, N) + 1);
    }
};

}  // namespace game
