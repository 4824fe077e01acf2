#pragma once
// One named entry of the audio catalogue: its clips, volume, instance limit and playing options.

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "frontend/audio/audio_sub_item.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace game {

class AudioManager;

enum class SubItemPickModeEnum { Disabled = 0, Random = 1 };

class AudioItem {
public:
    static constexpr const char* ItemStartingString = "<- Edit to UNIQUE audio item name ->";

    AudioItem() = default;
    // With a clip the item takes the clip's name and one sub-item for it.
    explicit AudioItem(AudioManager* audioManager, std::shared_ptr<engine::AudioClip> audioClip = nullptr);

    // The first sub-item, or a random one; null without sub-items.
    const AudioSubItem* GetNextAudioSubItem() const;
    std::string ToString() const { return audioItemName; }
    friend bool operator<(const AudioItem& a, const AudioItem& b) { return a.audioItemName < b.audioItemName; }

    // Catalogue maintenance. A new sub-item for a clip is always appended and selected; one without a
    // clip only while the item has no empty sub-item, else the empty one is selected when asked.
    void AddAudioSubItem(bool selectIfAlreadyThere, std::shared_ptr<engine::AudioClip> audioClip);
    // subItem points into this item's sub-items; anything else is ignored.
    void RemoveAudioSubItem(const AudioSubItem* subItem);
    bool ContainsEmptySubItem() const;
    bool ContainsEmptySubItem(int& index) const;
    bool ContainsSubItem(const AudioSubItem* subItem) const;
    int NumberOfAudioSubItems() const { return static_cast<int>(audioSubItems.size()); }
    // "CLIP <index> : <clip name>" per sub-item.
    std::vector<std::string> GetAllAudioSubItemNames() const;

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

private:
    int indexOf(const AudioSubItem* subItem) const;
    void selectSubItem(int index) const;

    engine::Ref<AudioManager> _audioManager;
};

}  // namespace game
