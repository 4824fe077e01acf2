#pragma once
// Saves or loads every save block of the scene.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

enum class DataPersistenceOperationEnum { SaveAll = 0, LoadAll = 1 };

class DataPersistenceLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    DataPersistenceOperationEnum PersistenceOperation() const { return _persistenceOperation; }
    void SetPersistenceOperation(DataPersistenceOperationEnum value) { _persistenceOperation = value; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<DataPersistenceLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    DataPersistenceOperationEnum _persistenceOperation = DataPersistenceOperationEnum::SaveAll;
};

}  // namespace game
