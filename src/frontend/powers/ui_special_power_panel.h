#pragma once
// The whole power panel of the HUD.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class RectTransform;
}

namespace game {

class BaseAnimationUI;

// The whole power panel: shown when any power becomes available, closed when none is. Presses in its
// exclusion zone count as presses on the interface.
class UISpecialPowerPanel : public engine::Script {
public:
    void SetExclusionZone(engine::RectTransform* zone);

protected:
    void Awake() override;

private:
    void Instance_specialPowersEnabled(bool enabled);

    engine::Ref<engine::RectTransform> exclusionZone;
    engine::Ref<BaseAnimationUI> specialPowerPanel;
    engine::Subscription _specialPowersEnabled;
};


}  // namespace game
