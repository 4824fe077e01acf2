#pragma once
// Periodic time written to the material of the object's renderer.

#include "engine/rendering/renderer.h"
#include "foundation/periodic_time_property.h"

namespace game {

class SetPeriodicalyTime : public PeriodicTimeProperty {
public:
    // True writes the shared material (every user sees it), false the renderer's own copy.
    bool UseSharedProperty() const { return _useSharedProperty; }
    void SetUseSharedProperty(bool value) { _useSharedProperty = value; }

protected:
    void Awake() override;
    void WriteTime(float elapsed) override;

private:
    bool _useSharedProperty = true;
    engine::Ref<engine::Renderer> _rend;
};

}  // namespace game
