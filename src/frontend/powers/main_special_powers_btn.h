#pragma once
// The main power button of the HUD: pressed, it switches an active power off or unfolds the glove
// panel; released, it picks the power of the half of the screen the pointer is in, once the panel has
// opened. An inventory change acts like a release.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace game {

class BaseAnimationUI;
class EchoWavesActivationBtn;
class TimeShiftActivationBtn;

class MainSpecialPowersBtn : public engine::Script {
public:
    static constexpr const char* ShowDevicesSound = "ui_showDevices";

    void SetEchoWavesActBtn(EchoWavesActivationBtn* button);
    void SetTimeShiftActBtn(TimeShiftActivationBtn* button);

    void openSpecialPowerPanel();
    void closeSpecialPowerPanel();

protected:
    void Awake() override;

private:
    void Instance_InventoryChanged() { closeSpecialPowerPanel(); }

    engine::Ref<BaseAnimationUI> animatorMain;
    engine::Ref<EchoWavesActivationBtn> echoWavesActBtn;
    engine::Ref<TimeShiftActivationBtn> timeShiftActBtn;
    engine::Subscription _inventoryChanged;
};

}  // namespace game
