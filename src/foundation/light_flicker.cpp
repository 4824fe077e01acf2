/*
 * Awake finds the light and records its intensity; Update then sets a new intensity each frame
 * from that record, so changes never accumulate.
 */
#include "foundation/light_flicker.h"

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/time.h"

namespace game {

void LightFlicker::Awake() {
    lightComp = GetComponent<engine::Light>();
    if (lightComp) {
        baseIntensity = lightComp->intensity();
    } else {
        engine::Log::Warning("LightFlicker on " + gameObject()->name() + " has no light.");
    }
}

void LightFlicker::Update() {
    engine::Light* light = lightComp.get();
    if (!flicker || !light) return;
    const float x = engine::Random::Global().Range(0.0f, 1000.0f);
    const float n = engine::Mathf::PerlinNoise(x, engine::Time::time());
    // With base 2, flickerIntensity 0.5 and noise 0.25 the result is 1.625. Clearing flicker
    // leaves the last intensity in place.
    light->SetIntensity(engine::Mathf::Lerp(baseIntensity - flickerIntensity, baseIntensity, n));
}

}  // namespace game
