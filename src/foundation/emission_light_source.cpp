/*
 * Start disables the object's Renderer component, or logs a warning with the object's name when it
 * has none.
 */
#include "foundation/emission_light_source.h"

#include "engine/log.h"
#include "engine/rendering/renderer.h"

namespace game {

void EmissionLightSource::Start() {
    if (auto* rend = GetComponent<engine::Renderer>()) {
        rend->SetEnabled(false);
    } else {
        engine::Log::Warning("EmissionLightSource on " + gameObject()->name() + " has no renderer.");
    }
}

}  // namespace game
