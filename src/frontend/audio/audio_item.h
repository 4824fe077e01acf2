#pragma once
// One named entry of the audio catalogue: its clips, volume, instance limit and playing options.

#include <string>
#include <vector>

#include "engine/object.h"
#include "frontend/audio/audio_sub_item.h"

namespace engine {
class GameObject;
}

namespace game {

enum class SubItemPickModeEnum { Disabled = 0, Random = 1 };

class AudioItem {
public:
    static constexpr const char* ItemStartingString = "<- Edit to UNIQUE audio item name ->";

    // The first sub-item, or a random one; null without sub-items.
    const AudioSubItem* GetNextAudioSubItem() const;
    std::string ToString() const { return audioItemName; }

    std::string audioItemName = ItemStartingString;
    // Used instead of the manager's default template when set.
    engine::Ref<engine::GameObject> audioObjectOverride;
    float audioItemVolume = 1.0f;
    // Most objects of this item at once; 0 means no limit.
    int maxInstances = 0;
    bool stopWhenSceneLoads = true;
    bool loop = false;
    SubItemPickModeEnum subItemPickMode = SubItemPickModeEnum::Random;
    std::vector<AudioSubItem> audioSubItems;
};

}  // namespace game
