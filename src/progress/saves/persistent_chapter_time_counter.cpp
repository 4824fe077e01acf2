/*
 * Holds the chapter's seconds and turns them into record text and back, both through the current
 * culture.
 */
#include "progress/saves/persistent_chapter_time_counter.h"

#include "engine/culture.h"
#include "foundation/logging.h"
#include "progress/saves/persistence_manager.h"

namespace game {

void PersistentChapterTimeCounter::saveTime(float currentTime) {
    time = currentTime;
    PersistenceManager::Instance()->SaveOtherBlocks();
}

float PersistentChapterTimeCounter::LoadTimeData(std::string_view data) {
    float value = 0.0f;
    if (engine::Culture::Current().ParseFloat(data, value)) return value;
    Logging::LogBugReportException("Input string '" + std::string(data) + "' was not in a correct format.");
    return UnreadableTime;
}

void PersistentChapterTimeCounter::LoadObjectFromSavedData(std::optional<std::string_view> data) {
    // An absent or empty record means zero seconds and is not reported; only text that fails to
    // parse takes the UnreadableTime path.
    time = (!data || data->empty()) ? 0.0f : LoadTimeData(*data);
}

std::optional<std::string> PersistentChapterTimeCounter::GetObjectDataForSaving() {
    return engine::Culture::Current().FormatGeneral(time);
}

}  // namespace game
