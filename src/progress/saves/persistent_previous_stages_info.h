#pragma once
// The save record of the remembered previous stage of each stage, by stage name.

#include <string>

#include "foundation/dictionary_str_key_value.h"
#include "progress/persistent_scriptable_object.h"

namespace game {

class PersistentPreviousStagesInfo : public PersistentScriptableObject {
public:
    // Sets or adds the pair, then saves the previous-stage block.
    void savePreviousStage(const std::string& stage, const std::string& previousStage);

    // Reads the pair count and the pairs; a malformed record is reported and leaves the map empty.
    void LoadObjectFromSavedData(std::optional<std::string_view> data) override;
    std::optional<std::string> GetObjectDataForSaving() override;
    void InitPersistent() override { savedPreviousStages.Clear(); }

    DictionaryStrKeyStringValue savedPreviousStages;
};

}  // namespace game
