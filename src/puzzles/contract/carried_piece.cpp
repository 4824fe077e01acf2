/*
 * Null-tolerant helpers that turn a missing object, collider or sound name into no action, so a
 * caller needs no test of its own first.
 */
#include "puzzles/contract/carried_piece.h"

#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/collider.h"
#include "frontend/audio/audio_manager.h"
#include "objects/action_object.h"

namespace game {

void SetLayerByName(engine::GameObject* object, const std::string& layer) {
    if (object) object->SetLayer(engine::LayerMask::NameToLayer(layer));
}

void SetPieceColliderEnabled(ActionObject* piece, bool enabled) {
    // A null piece and a piece without a collider both end at this one test.
    if (engine::Collider* collider = piece ? piece->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}

void PlayNamedSound(const std::string& sound) {
    if (!sound.empty()) AudioManager::Instance()->PlayAudioSound(sound);
}

}  // namespace game
