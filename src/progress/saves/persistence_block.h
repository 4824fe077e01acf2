#pragma once
// A named, ordered group of persistent data assets saved as one block file.

#include <memory>
#include <string>
#include <vector>

#include "progress/persistent_scriptable_object.h"

namespace game {

class PersistenceBlock {
public:
    const std::string& BlockID() const { return _blockID; }
    void SetBlockID(std::string value) { _blockID = std::move(value); }
    // Members in record order; empty slots are skipped everywhere.
    const std::vector<std::shared_ptr<PersistentScriptableObject>>& PersistenceList() const { return _persistenceList; }
    std::vector<std::shared_ptr<PersistentScriptableObject>>& PersistenceList() { return _persistenceList; }

private:
    std::string _blockID;
    std::vector<std::shared_ptr<PersistentScriptableObject>> _persistenceList;
};

}  // namespace game
