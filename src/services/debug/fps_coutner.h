#pragma once
// The frame-rate display: the mean rate over each half second, coloured by how it fares.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

class FPSCoutner : public engine::Script {
public:
    static constexpr float updateInterval = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    float accum = 0.0f;
    int frames = 0;
    float timeleft = updateInterval;
    engine::Ref<engine::Text> uiText;
};

}  // namespace game
