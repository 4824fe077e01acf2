/*
 * Passes the stored operation to the tutorial panel and continues at slot S1 at once, without
 * waiting for the panel's animation.
 */
#include "frontend/tutorial/tutorial_logic_node.h"

#include "frontend/tutorial/tutorial_manager.h"

namespace game {

NodeSlotEnum TutorialLogicNode::NodeExecutionFinish() {
    LogicNode::NodeExecutionFinish();
    if (_operation == TutorialOperationEnum::Hide) TutorialManager::Instance()->hideText();
    else TutorialManager::Instance()->showText(_tutorialItem);
    return NodeSlotEnum::S1;
}

}  // namespace game
