/*
 * Restores the stored stage name from its record.
 */
#include "progress/saves/persistent_stage_info.h"

namespace game {

void PersistentStageInfo::LoadObjectFromSavedData(std::optional<std::string_view> data) {
    if (!data || data->empty()) {
        InitPersistent();
        return;
    }
    // Without a line break, substr keeps the whole text.
    _storedStageName = std::string(data->substr(0, data->find_first_of("\r\n")));
}

}  // namespace game
