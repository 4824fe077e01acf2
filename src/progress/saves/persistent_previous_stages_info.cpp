/*
 * Keeps a map from stage name to previous stage name and converts it to and from line-based text.
 * The writer and the reader must agree on the layout: a count line, then key and value on
 * alternating lines.
 */
#include "progress/saves/persistent_previous_stages_info.h"

#include <stdexcept>

#include "engine/culture.h"
#include "foundation/logging.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/record_lines.h"

namespace game {

void PersistentPreviousStagesInfo::savePreviousStage(const std::string& stage, const std::string& previousStage) {
    savedPreviousStages.SetItem(stage, previousStage);
    PersistenceManager::Instance()->SavePreviousStageBlock();
}

void PersistentPreviousStagesInfo::LoadObjectFromSavedData(std::optional<std::string_view> data) {
    if (!data || data->empty()) {
        InitPersistent();
        return;
    }
    savedPreviousStages.Clear();
    try {
        // RecordLines throws when the count promises more lines than the text has; the catch below
        // then drops the pairs already read, so a half-read map never stays.
        RecordLines lines(*data);
        std::int64_t count = 0;
        const std::string_view countLine = lines.Next();
        if (!engine::Culture::Current().ParseInt(countLine, count) || count < 0 || count > INT32_MAX)
            throw std::runtime_error("Input string '" + std::string(countLine) + "' was not in a correct format.");
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string key(lines.Next());
            const std::string value(lines.Next());
            savedPreviousStages.Add(key, value);
        }
    } catch (const std::exception& e) {
        Logging::LogBugReportException(e.what());
        savedPreviousStages.Clear();
    }
}

std::optional<std::string> PersistentPreviousStagesInfo::GetObjectDataForSaving() {
    std::string text = std::to_string(savedPreviousStages.Count());
    text += '\n';
    bool first = true;
    for (const auto& [key, value] : savedPreviousStages) {
        if (!first) text += '\n';
        first = false;
        text += key;
        text += '\n';
        text += value;
    }
    return text;
}

}  // namespace game
