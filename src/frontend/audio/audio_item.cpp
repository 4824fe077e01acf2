#include "frontend/audio/audio_item.h"

#include "engine/game_object.h"
#include "engine/math/random.h"

namespace game {

const AudioSubItem* AudioItem::GetNextAudioSubItem() const {
    if (audioSubItems.empty()) return nullptr;
    if (subItemPickMode == SubItemPickModeEnum::Disabled) return &audioSubItems.front();
    const int index = engine::Random::Global().Range(0, static_cast<int>(audioSubItems.size()));
    return &audioSubItems[static_cast<std::size_t>(index)];
}

}  // namespace game
