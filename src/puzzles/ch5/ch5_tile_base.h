#pragma once
// One tile of the chapter-5 chest's lid: its state, its clip player (added by the chest at start),
// its finish clip's name, and where it started.

#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/component.h"
#include "engine/math/quaternion.h"
#include "engine/object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

namespace game {

// Leaving a tile lowers its state by one: a special tile must be left twice before it closes.
enum class CH5_TileStateEnum : int { CLOSED = 0, OPENED = 1, UNIQUE = 2 };

class CH5_TileBase : public engine::Script {
public:
    CH5_TileStateEnum tileState = CH5_TileStateEnum::OPENED;
    engine::Ref<engine::Animation> Animation;
    std::string finishTileAnimation;
    engine::Quaternion startLocalRotation = engine::Quaternion::Identity();
    CH5_TileStateEnum initState = CH5_TileStateEnum::OPENED;

    engine::Renderer* compRenderer() const { return _compRenderer.get(); }

    // Plays the clip player's default clip.
    void playRotateAnimation();
    void playFinishAnimation();
    void changeMaterial(std::shared_ptr<engine::Material> changeMaterial);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Renderer> _compRenderer;
};

}  // namespace game
