#pragma once
// One named entry of the audio catalogue.

#include <string>

namespace game {

class AudioItem {
public:
    static constexpr const char* ItemStartingString = "<- Edit to UNIQUE audio item name ->";

    std::string audioItemName = ItemStartingString;
    float audioItemVolume = 1.0f;
    int maxInstances = 0;
    bool stopWhenSceneLoads = true;
    bool loop = false;
};

}  // namespace game
