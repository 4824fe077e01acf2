/*
 * Turns power changes into visibility for the eyepiece object, its two meshes and the rail panel.
 * Awake hides the object and the meshes, then subscribes; afterwards the handler picks the whole
 * picture from the new power alone, with no memory of the previous one. Each wired reference is
 * fetched and tested where it is used, so a part that was not wired is skipped and the rest still
 * works.
 */
#include "frontend/powers/time_shift_ocular_panel.h"

#include "engine/game_object.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/create_custom_mesh_in_ui.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void TimeShiftOcularPanel::SetWiring(const Wiring& w) {
    TimeShiftOcularGO = w.TimeShiftOcularGO;
    TimeShiftOcularStreams = w.TimeShiftOcularStreams;
    TimeShiftOcularWindow = w.TimeShiftOcularWindow;
    TimeshiftRailUIAnimator = w.TimeshiftRailUIAnimator;
}

void TimeShiftOcularPanel::Awake() {
    if (engine::GameObject* go = TimeShiftOcularGO.get()) go->SetActive(false);
    if (CreateCustomMeshInUI* streams = TimeShiftOcularStreams.get()) streams->Hide(0.0f);
    if (CreateCustomMeshInUI* window = TimeShiftOcularWindow.get()) window->Hide(0.0f);
    _powerChanged = PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); });
}

void TimeShiftOcularPanel::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    const bool timeShift = newPower == PlayerPowersEnum::TimeShiftAnomalyPhase ||
                           newPower == PlayerPowersEnum::TimeShiftTimeWindowPhase ||
                           newPower == PlayerPowersEnum::TimeShiftSpheresPhase;
    if (engine::GameObject* go = TimeShiftOcularGO.get()) go->SetActive(timeShift);
    CreateCustomMeshInUI* streams = TimeShiftOcularStreams.get();
    CreateCustomMeshInUI* window = TimeShiftOcularWindow.get();
    switch (newPower) {
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
            // Only here do the streams get the manager's closing time instead of 0, so they can
            // fade while the window is already showing.
            if (streams) streams->Hide(PlayerPowersManager::Instance()->ClosingEnergyStreamsAfterCorrectSymbol());
            if (window) window->Show();
            if (BaseAnimationUI* rail = TimeshiftRailUIAnimator.get()) rail->OpenAnimationPanel(false);
            break;
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            if (streams) streams->Show();
            if (window) window->Hide(0.0f);
            break;
        default:
            // The anomaly phase also lands here: the object is active by now, but both meshes stay
            // hidden until a later phase shows one.
            if (streams) streams->Hide(0.0f);
            if (window) window->Hide(0.0f);
            break;
    }
}

}  // namespace game
