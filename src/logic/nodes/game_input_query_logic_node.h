#pragma once
// Branches on its configured input kind: O1 for pointer-based, O2 for touch-based.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

enum class GameInputEnum : int { MouseBased = 0, TouchBased = 1 };

class GameInputQueryLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }

    GameInputEnum GameInputQuery() const { return _gameInputQuery; }
    void SetGameInputQuery(GameInputEnum value) { _gameInputQuery = value; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        switch (_gameInputQuery) {
            case GameInputEnum::MouseBased: return NodeSlotEnum::S1;
            case GameInputEnum::TouchBased: return NodeSlotEnum::S2;
        }
        return NoNodeSlot;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<GameInputQueryLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
    GameInputEnum _gameInputQuery = GameInputEnum::MouseBased;
};

}  // namespace game
