#pragma once
// A node that carries an interface greyness setting; nothing consumes the setting yet, the node only
// passes control on. It takes no time.

#include "logic/logic_node.h"

namespace game {

class UIGreynessLogicNode : public LogicNode<UIGreynessLogicNode> {
public:
    enum class GreynessEffectType { Normal = 0, Greyscale = 1 };

    GreynessEffectType EffectType() const { return _effectType; }
    void SetEffectType(GreynessEffectType value) { _effectType = value; }

    NodeSlotEnum NodeExecutionFinish() override {
        LogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }

private:
    GreynessEffectType _effectType = GreynessEffectType::Normal;
};

}  // namespace game
