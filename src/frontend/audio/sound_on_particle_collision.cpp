/*
 * Answers a particle collision by playing the item at the set transform, not at the point of
 * impact.
 */
#include "frontend/audio/sound_on_particle_collision.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"

namespace game {

void SoundOnParticleCollision::OnParticleCollision(engine::GameObject*) {
    engine::Transform* at = parent.get();
    if (!at) {
        // Collisions can come in quick succession, so the flag, which is not cleared again, limits
        // the report to one per component.
        if (!reportedNoParent_)
            Logging::LogBugReport("SoundOnParticleCollision on " + gameObject()->name() + " has no parent, its sound is not played",
                                  LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        reportedNoParent_ = true;
        return;
    }
    AudioManager::Instance()->PlayAudioSound(AudioItem, at->position(), at);
}

}  // namespace game
