/*
 * Toggles the pause menu together with the time scale, the audio and the panel stack. Opening
 * takes effect at once, but closing has two steps: PauseMenu starts the closing animation and
 * resumes the game, and the panel's DelayedCloseFinished later clears pauseMenuShowed and raises
 * the change event. Listeners therefore hear of the closing after time is already running again.
 */
#include "frontend/menus/pause_menu_manager.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/game_trace.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/ui_panels_manager.h"
#include "player/camera/camera_manager.h"
#include "player/input/input_manager_advanced.h"

namespace game {

namespace {

void SetTimeScale(float scale) {
    // Compared before the set, so that only a real change writes a trace line.
    const bool changes = engine::Time::timeScale() != scale;
    engine::Time::SetTimeScale(scale);
    if (changes) GameTrace::Write(GameTrace::Kind::Pause, [scale] { return "time scale " + std::to_string(static_cast<int>(scale)); });
}

}  // namespace

void PauseMenuManager::SetInitPanel(engine::Animator* value) { initPanel = value; }
void PauseMenuManager::SetExclusionZonePanel(engine::RectTransform* value) { exclusionZonePanel = value; }

void PauseMenuManager::SetPausePanel(BaseAnimationUI* value) {
    pausePanel = value;
    // Drops the previous panel's subscription, so that a replaced panel can no longer mark the
    // menu as closed.
    closeFinished_.Reset();
    if (value) closeFinished_ = value->DelayedCloseFinished.Subscribe([this] { onPausePanelClosed(); });
}

void PauseMenuManager::Init() {
    MonoSingleton::Init();
    if (exclusionZonePanel)
        InputManagerAdvanced::Instance()->RegisterNewGameZone(GameZoneType::PausePanel, exclusionZonePanel.get());
    // Subscribes to a panel assigned before Init; if the setter already did so, its reset keeps
    // this from becoming a second subscription.
    SetPausePanel(pausePanel.get());
}

void PauseMenuManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // A manager destroyed while paused would otherwise leave time standing still for whatever runs
    // next.
    if (engine::Runtime::HasCurrent()) SetTimeScale(1.0f);
}

void PauseMenuManager::PauseMenu() {
    // Comes before the checks, so the movement trend is cleared even when the call then changes
    // nothing.
    CameraManager::Instance()->SetCameraMovementTrend(engine::Vector3::Zero());
    BaseAnimationUI* panel = pausePanel.get();
    if (!panel) return;
    // pauseMenuShowed stays true until the panel reports its closing finished, which keeps the
    // menu from reopening halfway through.
    const bool closed = !pauseMenuShowed && (!panel->panelIsActive() || panel->panelInClosedState());
    if (closed) {
        pauseMenuShowed = true;
        panel->activateGUI();
        panel->OpenAnimationPanel(false);
        UIPanelsManager::Instance()->OpenPanel_PUSH(initPanel.get());
        SetTimeScale(0.0f);
        AudioManager::Instance()->PauseAll(true);
        GameTrace::Write(GameTrace::Kind::Pause, [] { return "pause menu opened"; });
        PauseMenuChangedEvent.Raise(true);
        return;
    }
    // A call that arrives while the panel is still opening or closing is dropped.
    if (!panel->panelInOpenedState()) return;
    while (engine::GameObject* dialog = engine::GameObject::FindWithTag(MODAL_PANEL)) engine::DestroyImmediate(dialog);
    panel->DelayedClosePanel(true, false);
    UIPanelsManager::Instance()->closedAllPanelsOnStack();
    SetTimeScale(1.0f);
    AudioManager::Instance()->UnPauseAll(true);
}

void PauseMenuManager::onPausePanelClosed() {
    // Cleared before the event, so a listener that calls PauseMenu finds the menu closed.
    pauseMenuShowed = false;
    GameTrace::Write(GameTrace::Kind::Pause, [] { return "pause menu closed"; });
    PauseMenuChangedEvent.Raise(false);
}

}  // namespace game
