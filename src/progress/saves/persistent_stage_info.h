#pragma once
// The save record of the stage to resume in.

#include <string>

#include "progress/persistent_scriptable_object.h"

namespace game {

class PersistentStageInfo : public PersistentScriptableObject {
public:
    const std::string& StoredStageName() const { return _storedStageName; }
    void SetStoredStageName(std::string value) { _storedStageName = std::move(value); }

    // Keeps the first line of the record; an empty record clears the name.
    void LoadObjectFromSavedData(std::optional<std::string_view> data) override;
    std::optional<std::string> GetObjectDataForSaving() override { return _storedStageName; }
    void InitPersistent() override { _storedStageName.clear(); }

private:
    std::string _storedStageName;
};

}  // namespace game
