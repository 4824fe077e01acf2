/*
 * Finds the renderer once in Awake and sets the elapsed time as a float on its shared or own
 * material. Without a renderer Awake warns and WriteTime does nothing.
 */
#include "foundation/set_periodicaly_time.h"

#include "engine/log.h"

namespace game {

void SetPeriodicalyTime::Awake() {
    _rend = GetComponent<engine::Renderer>();
    if (!_rend) engine::Log::Warning("SetPeriodicalyTime on " + gameObject()->name() + " has no renderer; nothing is written.");
    PeriodicTimeProperty::Awake();
}

void SetPeriodicalyTime::WriteTime(float elapsed) {
    engine::Renderer* rend = _rend.get();
    if (!rend) return;
    const auto material = _useSharedProperty ? rend->sharedMaterial() : rend->material();
    if (material) material->SetFloat(_cashetTimeProperty, elapsed);
}

}  // namespace game
