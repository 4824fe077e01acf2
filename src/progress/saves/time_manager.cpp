/*
 * Measures play time as differences of the engine clock and adds each one to the counter's stored
 * seconds when SaveGame fires. The profile total takes another path: it is summed from the record
 * files, not from the running counter.
 */
#include "progress/saves/time_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/file_system.h"
#include "engine/time.h"
#include "progress/profiles/profile_manager.h"
#include "progress/saves/check_point_manager.h"
#include "progress/saves/persistent_chapter_time_counter.h"
#include "progress/text_trim.h"

namespace game {

void TimeManager::Init() {
    MonoSingleton::Init();
    saveGame_ = CheckPointManager::Instance()->SaveGame.Subscribe([this] { savePlayTime(); });
    previousTime = engine::Time::time();
}

void TimeManager::savePlayTime() {
    const float now = engine::Time::time();
    const float stored = persistentTimeCounter ? persistentTimeCounter->Time() : 0.0f;
    // With 100 stored, a previous reading of 20 and a clock of 50, the result is 130. Without a
    // counter it is just the 30 since the last measurement.
    playTime = stored + now - previousTime;
    if (persistentTimeCounter) persistentTimeCounter->saveTime(playTime);
    // Moving the mark keeps the interval just saved from being added again next time.
    previousTime = engine::Time::time();
}

float TimeManager::getTotalPlayTime() {
    ProfileManager* profiles = ProfileManager::Instance();
    const ProfileData* profile = profiles->CurrentProfile();
    if (!profile) return 0.0f;
    const auto folder = engine::FileSystem::SafeJoin(profiles->ProfileDataPath(), profile->FolderName());
    if (!folder || !engine::FileSystem::IsDirectory(*folder)) return 0.0f;
    float total = 0.0f;
    for (const std::string& file : engine::FileSystem::List(*folder)) {
        // A leftover of an interrupted save may hold a whole copy of a time block.
        if (engine::FileSystem::IsTemporaryName(file)) continue;
        // The upper-case copy serves the name match only; loading uses the listed name, trimmed.
        std::string upper = file;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        if (upper.find(timeFile) == std::string::npos) continue;
        const auto records = profiles->LoadObjectData(std::string(TrimWhiteSpace(file)));
        if (records && !records->empty()) total += PersistentChapterTimeCounter::LoadTimeData((*records)[0]);
    }
    return total;
}

}  // namespace game
