#pragma once
// The sound options: the master switch and the ambient, music and effects sliders, bound to the
// mixer's settings. Filling the controls from the settings saves nothing.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Slider;
}

namespace game {

class UISwitcher;

class UISwitchersSoundHandler : public engine::Script {
public:
    // Position 1 turns sound on, 0 off; any other position is ignored.
    void changeValue(int value);

    void SetSwitcherSoundEnable(UISwitcher* value) { switcherSoundEnable = value; }
    void SetSliderAmbient(engine::Slider* value) { sliderAmbient = value; }
    void SetSliderMusic(engine::Slider* value) { sliderMusic = value; }
    void SetSliderSFX(engine::Slider* value) { sliderSFX = value; }

protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    engine::Ref<UISwitcher> switcherSoundEnable;
    engine::Ref<engine::Slider> sliderAmbient;
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSFX;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace game
