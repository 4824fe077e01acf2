#pragma once
// Periodic time written to the current material of the object's interface renderer, when it has one.

#include "engine/ui/canvas_renderer.h"
#include "foundation/periodic_time_property.h"

namespace game {

class SetPeriodicalyTimeCanvasRenderer : public PeriodicTimeProperty {
protected:
    void Awake() override;
    void WriteTime(float elapsed) override;

private:
    engine::Ref<engine::CanvasRenderer> _rend;
};

}  // namespace game
