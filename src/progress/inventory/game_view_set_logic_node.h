#pragma once
// Switches the game view from a graph; always leaves by output 1.

#include "logic/logic_node.h"
#include "progress/inventory/game_view_manager.h"

namespace game {

class GameViewSetLogicNode : public LogicNode<GameViewSetLogicNode> {
public:
    InGameViewEnum TargetGameView() const { return _targetGameView; }
    void SetTargetGameView(InGameViewEnum value) { _targetGameView = value; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        GameViewManager::Instance()->ChangeGameView(_targetGameView);
        return NodeSlotEnum::S1;
    }

private:
    InGameViewEnum _targetGameView = InGameViewEnum::GamePlayView;
};

}  // namespace game
