#pragma once
// Flickers the object's light below the intensity it was set to in the scene.

#include "engine/component.h"
#include "engine/rendering/light.h"

namespace game {

class LightFlicker : public engine::Script {
public:
    bool flicker = true;
    float flickerIntensity = 0.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    float baseIntensity = 0.0f;
    engine::Ref<engine::Light> lightComp;
};

}  // namespace game
