/*
 * Keeps the operation and the text key that are set beforehand and read when the node finishes.
 */
#pragma once
// Shows or hides the tutorial text from a graph; takes no time.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class LocalisationKey;

// The finish step tests for Hide alone; any other value shows the text.
enum class TutorialOperationEnum { Show = 0, Hide = 1 };

class TutorialLogicNode : public LogicNode<TutorialLogicNode> {
public:
    TutorialOperationEnum Operation() const { return _operation; }
    void SetOperation(TutorialOperationEnum value) { _operation = value; }
    const std::shared_ptr<LocalisationKey>& TutorialItem() const { return _tutorialItem; }
    void SetTutorialItem(std::shared_ptr<LocalisationKey> value) { _tutorialItem = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    TutorialOperationEnum _operation = TutorialOperationEnum::Show;
    // Unused when hiding. A null key is passed on, and TutorialManager::accepts refuses it.
    std::shared_ptr<LocalisationKey> _tutorialItem;
};

}  // namespace game
