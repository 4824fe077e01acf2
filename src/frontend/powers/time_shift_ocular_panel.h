#pragma once
// The time-shift eyepiece overlay with its two interface meshes: the energy streams while the symbol
// is drawn, the energy window once it is correct (the streams close after the closing fade); the rail
// panel opens with the time-window phase.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class BaseAnimationUI;
class CreateCustomMeshInUI;

class TimeShiftOcularPanel : public engine::Script {
public:
    struct Wiring {
        engine::GameObject* TimeShiftOcularGO = nullptr;
        CreateCustomMeshInUI* TimeShiftOcularStreams = nullptr;
        CreateCustomMeshInUI* TimeShiftOcularWindow = nullptr;
        BaseAnimationUI* TimeshiftRailUIAnimator = nullptr;
    };
    void SetWiring(const Wiring& wiring);

protected:
    void Awake() override;

private:
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);

    engine::Ref<engine::GameObject> TimeShiftOcularGO;
    engine::Ref<CreateCustomMeshInUI> TimeShiftOcularStreams;
    engine::Ref<CreateCustomMeshInUI> TimeShiftOcularWindow;
    engine::Ref<BaseAnimationUI> TimeshiftRailUIAnimator;
    engine::Subscription _powerChanged;
};

}  // namespace game
