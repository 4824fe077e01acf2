#pragma once
// The save record of the seconds played in a chapter.

#include <string_view>

#include "progress/persistent_scriptable_object.h"

namespace game {

class PersistentChapterTimeCounter : public PersistentScriptableObject {
public:
    // What an unreadable time record counts as.
    static constexpr float UnreadableTime = 9999999.0f;

    float Time() const { return time; }
    void SetTime(float value) { time = value; }

    // Stores the time, then saves every other block of the scene.
    void saveTime(float currentTime);
    // The seconds of a time record; an unreadable one is reported and gives UnreadableTime.
    static float LoadTimeData(std::string_view data);

    void LoadObjectFromSavedData(std::optional<std::string_view> data) override;
    std::optional<std::string> GetObjectDataForSaving() override;
    void InitPersistent() override { time = 0.0f; }

private:
    float time = 0.0f;
};

}  // namespace game
