#include "frontend/audio/audio_manager.h"

namespace game {

const AudioItem* AudioManager::GetAudioItem(const std::string& itemName) const {
    for (const AudioItem& item : _audioItems)
        if (item.audioItemName == itemName) return &item;
    return nullptr;
}

void AudioManager::PlayAudioSound(const std::string& itemName) {
    if (itemName.empty() || !GetAudioItem(itemName)) return;
}

void AudioManager::StopAudioSound(const std::string& item) {
    if (item.empty()) return;
}

}  // namespace game
