/*
 * Finds the canvas renderer before the base Awake runs, so a write made from there would already
 * have it. A missing renderer is warned about in Awake, a missing material is skipped silently.
 */
#include "foundation/set_periodicaly_time_canvas_renderer.h"

#include "engine/log.h"

namespace game {

void SetPeriodicalyTimeCanvasRenderer::Awake() {
    _rend = GetComponent<engine::CanvasRenderer>();
    if (!_rend)
        engine::Log::Warning("SetPeriodicalyTimeCanvasRenderer on " + gameObject()->name() +
                             " has no canvas renderer; nothing is written.");
    PeriodicTimeProperty::Awake();
}

void SetPeriodicalyTimeCanvasRenderer::WriteTime(float elapsed) {
    engine::CanvasRenderer* rend = _rend.get();
    if (rend && rend->GetMaterial()) rend->GetMaterial()->SetFloat(_cashetTimeProperty, elapsed);
}

}  // namespace game
