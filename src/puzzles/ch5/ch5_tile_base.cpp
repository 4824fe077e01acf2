/*
 * Starts a tile's clips and swaps its shared material; each call does nothing when the component
 * it needs is missing.
 */
#include "puzzles/ch5/ch5_tile_base.h"

namespace game {

// Looked up once here, so changeMaterial has no effect before Awake has run.
void CH5_TileBase::Awake() { _compRenderer = GetComponent<engine::Renderer>(); }

void CH5_TileBase::playRotateAnimation() {
    engine::Animation* player = Animation.get();
    if (player && player->clip()) player->Play(player->clip()->name());
}

void CH5_TileBase::playFinishAnimation() {
    if (engine::Animation* player = Animation.get()) player->Play(finishTileAnimation);
}

void CH5_TileBase::changeMaterial(std::shared_ptr<engine::Material> changeMaterial) {
    if (engine::Renderer* renderer = _compRenderer.get()) renderer->SetSharedMaterial(std::move(changeMaterial));
}

}  // namespace game
