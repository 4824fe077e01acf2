/*
 * Sets up a node that starts an animator or updates it out of turn. The id is looked up at each
 * execution, so the setup holds no reference to the animator itself.
 */
#pragma once
// A logic node of the mechanisms: ExecuteOnActionAnimatorLogicNode.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

// ForceUpdate makes a single AnimatorUpdate call within the node's own execution, and does not
// initialise the animator first.
enum class ExecuteOnActionAnimatorOperationEnum { InitAnimator = 0, ForceUpdate = 1 };

class ExecuteOnActionAnimatorLogicNode : public LogicNode<ExecuteOnActionAnimatorLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionAnimatorID() const { return _actionAnimatorID; }
    void SetActionAnimatorID(std::shared_ptr<ObjectID> id) { _actionAnimatorID = std::move(id); }
    ExecuteOnActionAnimatorOperationEnum ExecuteOperation() const { return _executeOperation; }
    void SetExecuteOperation(ExecuteOnActionAnimatorOperationEnum op) { _executeOperation = op; }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionAnimatorID;
    ExecuteOnActionAnimatorOperationEnum _executeOperation = ExecuteOnActionAnimatorOperationEnum::InitAnimator;
};

}  // namespace game
