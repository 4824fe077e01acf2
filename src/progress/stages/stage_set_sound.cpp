/*
 * Looks up the sound's item name in the stage manager and passes it to the audio manager. None
 * plays nothing, nor does a value outside the enum.
 */
#include "progress/stages/stage_set_sound.h"

#include "frontend/audio/audio_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

void PlayStageSetSound(StageSetSound sound) {
    switch (sound) {
        case StageSetSound::ZoomIn:
            AudioManager::Instance()->PlayAudioSound(StageManager::Instance()->ZoomInAudioItem());
            break;
        case StageSetSound::ZoomOut:
            AudioManager::Instance()->PlayAudioSound(StageManager::Instance()->ZoomOutAudioItem());
            break;
        case StageSetSound::None:
            break;
    }
}

}  // namespace game
