/*
 * Selects an output from a stored setting; nothing here detects the device in use, so the setting
 * must be right before the node finishes.
 */
#pragma once
// Branches on its configured input kind: O1 for pointer-based, O2 for touch-based.

#include <memory>

#include "logic/logic_node.h"

namespace game {

enum class GameInputEnum : int { MouseBased = 0, TouchBased = 1 };

class GameInputQueryLogicNode : public LogicNode<GameInputQueryLogicNode, NodeOutputs<2>> {
public:
    GameInputEnum GameInputQuery() const { return _gameInputQuery; }
    void SetGameInputQuery(GameInputEnum value) { _gameInputQuery = value; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        switch (_gameInputQuery) {
            case GameInputEnum::MouseBased: return NodeSlotEnum::S1;
            case GameInputEnum::TouchBased: return NodeSlotEnum::S2;
        }
        // Reached only when the stored number matches no enumerator, such as 2 from a cast; no
        // output is then followed.
        return NoNodeSlot;
    }

private:
    GameInputEnum _gameInputQuery = GameInputEnum::MouseBased;
};

}  // namespace game
