#pragma once
// Plays music, ambience and sounds by the names of the catalogue's items.

#include <string>
#include <vector>

#include "foundation/mono_singleton.h"
#include "frontend/audio/audio_item.h"

namespace game {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    const std::vector<AudioItem>& AudioItems() const { return _audioItems; }
    void SetAudioItems(std::vector<AudioItem> value) { _audioItems = std::move(value); }
    int NumberOfAudioItems() const { return static_cast<int>(_audioItems.size()); }

    // The first item with exactly this name, or null.
    const AudioItem* GetAudioItem(const std::string& itemName) const;

    // Plays the item on the sound channel at the origin; an empty or unknown name plays nothing.
    virtual void PlayAudioSound(const std::string& itemName);
    // Every still-playing sound of the item fades out and ends.
    void StopAudioSound(const std::string& item);

private:
    std::vector<AudioItem> _audioItems;
};

}  // namespace game
