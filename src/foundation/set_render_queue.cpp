/*
 * Applies the queue number once, in Start, so later changes to the field have no effect; without a
 * renderer or material it only logs a warning.
 */
#include "foundation/set_render_queue.h"

#include "engine/log.h"
#include "engine/rendering/renderer.h"

namespace game {

void SetRenderQueue::Start() {
    auto* rend = GetComponent<engine::Renderer>();
    const auto material = rend ? rend->material() : nullptr;
    if (!material) {
        engine::Log::Warning("SetRenderQueue on " + gameObject()->name() + " has no renderer with a material.");
        return;
    }
    material->SetRenderQueue(queue);
}

}  // namespace game
