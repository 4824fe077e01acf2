#pragma once
// Spinner images. Every spinner of a kind shares a class-wide table of angles (kept across scene
// loads), so a spinner shown again with the same index goes on from where the last one stopped.

#include <array>

#include "engine/component.h"
#include "engine/math/quaternion.h"

namespace game {

class RotatingSprite : public engine::Script {
public:
    float speed = 30.0f;  // degrees per second about the image's own Z axis
    int index = 0;

protected:
    // The kind's table of rotations.
    virtual engine::Quaternion* table(int& count) const = 0;
    virtual float frameTime() const;
    void Update() override;
};

// The spinners inside a chapter: 12 shared angles.
class RotatingSpriteGame : public RotatingSprite {
protected:
    engine::Quaternion* table(int& count) const override;
};

// The spinners of the main menu: 3 shared angles; may turn on unscaled time, so they spin while the
// game is paused.
class RotatingSpriteMainMenu : public RotatingSprite {
public:
    bool UseUnscaledDeltaTime = false;

protected:
    engine::Quaternion* table(int& count) const override;
    float frameTime() const override;
};

}  // namespace game
