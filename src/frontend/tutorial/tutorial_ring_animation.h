#pragma once
// A ring of the tutorial hand: a frame-by-frame sprite sequence shown once, then hidden.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Image;
}

namespace game {

class TutorialRingAnimation : public engine::Script {
public:
    void StartAnimation();
    void StopRing();

    std::vector<std::string> SpriteList;
    float FPS = 30.0f;

protected:
    void Awake() override;

private:
    engine::Routine frames();

    engine::Ref<engine::Image> CashedImage;
};

}  // namespace game
