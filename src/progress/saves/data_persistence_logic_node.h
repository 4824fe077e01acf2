/*
 * Holds the choice of operation that the node reads when it finishes.
 */
#pragma once
// Saves or loads every save block of the scene.

#include <memory>

#include "logic/logic_node.h"

namespace game {

enum class DataPersistenceOperationEnum { SaveAll = 0, LoadAll = 1 };

class DataPersistenceLogicNode : public LogicNode<DataPersistenceLogicNode> {
public:
    DataPersistenceOperationEnum PersistenceOperation() const { return _persistenceOperation; }
    void SetPersistenceOperation(DataPersistenceOperationEnum value) { _persistenceOperation = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    // A node whose operation was not set saves, so it overwrites block files instead of loading
    // them.
    DataPersistenceOperationEnum _persistenceOperation = DataPersistenceOperationEnum::SaveAll;
};

}  // namespace game
