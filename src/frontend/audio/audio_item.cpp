/*
 * Keeps the clips of one catalogue entry and picks the one to play. Playback only calls
 * GetNextAudioSubItem; the other methods edit or list the sub-items. Edits also move the sub-item
 * selection, which lives in the owning AudioManager and not here.
 */
#include "frontend/audio/audio_item.h"

#include "engine/game_object.h"
#include "engine/math/random.h"
#include "frontend/audio/audio_manager.h"

namespace game {

AudioItem::AudioItem(AudioManager* audioManager, std::shared_ptr<engine::AudioClip> audioClip) : _audioManager(audioManager) {
    // Without a clip the item keeps its placeholder name and has no sub-items.
    if (!audioClip) return;
    audioItemName = audioClip->name();
    AddAudioSubItem(false, std::move(audioClip));
}

const AudioSubItem* AudioItem::GetNextAudioSubItem() const {
    // Must come first: front() needs an element, and the random range would be empty.
    if (audioSubItems.empty()) return nullptr;
    if (subItemPickMode == SubItemPickModeEnum::Disabled) return &audioSubItems.front();
    // The upper bound is exclusive: three sub-items give index 0, 1 or 2.
    const int index = engine::Random::Global().Range(0, static_cast<int>(audioSubItems.size()));
    return &audioSubItems[static_cast<std::size_t>(index)];
}

void AudioItem::selectSubItem(int index) const {
    // An item built without a manager has no selection to move, so this does nothing.
    if (AudioManager* manager = _audioManager.get()) manager->AudioManagerSelection().AudioSubItemIndex = index;
}

void AudioItem::AddAudioSubItem(bool selectIfAlreadyThere, std::shared_ptr<engine::AudioClip> audioClip) {
    if (!audioClip) {
        int empty = -1;
        if (ContainsEmptySubItem(empty)) {
            if (selectIfAlreadyThere) selectSubItem(empty);
            return;
        }
    }
    audioSubItems.emplace_back(std::move(audioClip));
    selectSubItem(NumberOfAudioSubItems() - 1);
}

int AudioItem::indexOf(const AudioSubItem* subItem) const {
    // Compares addresses, not contents, so an equal copy is not found. Take the pointer after the
    // last add or remove, since either may shift the sub-items in memory.
    for (std::size_t i = 0; i < audioSubItems.size(); ++i)
        if (&audioSubItems[i] == subItem) return static_cast<int>(i);
    return -1;
}

void AudioItem::RemoveAudioSubItem(const AudioSubItem* subItem) {
    const int index = indexOf(subItem);
    if (index < 0) return;
    audioSubItems.erase(audioSubItems.begin() + index);
    // Index 0 is set even if the list is now empty; the manager checks the range when it reads the
    // selection.
    selectSubItem(0);
}

bool AudioItem::ContainsEmptySubItem() const {
    int index = -1;
    return ContainsEmptySubItem(index);
}

bool AudioItem::ContainsEmptySubItem(int& index) const {
    for (std::size_t i = 0; i < audioSubItems.size(); ++i) {
        if (!audioSubItems[i].subItemAudioClip) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

bool AudioItem::ContainsSubItem(const AudioSubItem* subItem) const { return indexOf(subItem) >= 0; }

std::vector<std::string> AudioItem::GetAllAudioSubItemNames() const {
    std::vector<std::string> names;
    names.reserve(audioSubItems.size());
    for (std::size_t i = 0; i < audioSubItems.size(); ++i) {
        const auto& clip = audioSubItems[i].subItemAudioClip;
        names.push_back("CLIP " + std::to_string(i) + " : " + (clip ? clip->name() : std::string(AudioSubItem::Unset)));
    }
    return names;
}

}  // namespace game
