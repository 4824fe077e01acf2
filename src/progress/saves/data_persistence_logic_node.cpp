/*
 * Turns the node's finish into one full save or load by the persistence manager.
 */
#include "progress/saves/data_persistence_logic_node.h"

#include "progress/saves/persistence_manager.h"

namespace game {

NodeSlotEnum DataPersistenceLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    switch (_persistenceOperation) {
        case DataPersistenceOperationEnum::SaveAll:
            PersistenceManager::Instance()->SaveAllBlocks(true, true, true, true, true);
            break;
        case DataPersistenceOperationEnum::LoadAll:
            PersistenceManager::Instance()->LoadAllBlocks();
            break;
    }
    // Neither call returns a result, so the graph continues through S1 even after a failed block.
    return NodeSlotEnum::S1;
}

}  // namespace game
